// zavtrig in a web page: wires the browser front end, the display and the program together.
// The page has no command line; the program starts in inches and degrees-minutes-seconds.

#include <sys/stat.h>

#include <exception>
#include <string>

#include "main/app.h"
#include "main/shell.h"
#include "platform/browser_frontend.h"
#include "platform/display.h"

int main() {
  // New files get the mode the umask leaves; Emscripten starts a program with 0777, which would
  // make every library the calculator writes unreadable to it.
  ::umask(022);
  zav::BrowserFrontEnd front;
  zav::Display display(front.OfferedModes());
  zav::App app{display, front};
  try {
    zav::RunProgram(app);
  } catch (const std::exception& error) {
    zav::BrowserFrontEnd::ShowEnd(error.what());
    return 1;
  }
  zav::BrowserFrontEnd::ShowEnd("");
  return 0;
}
