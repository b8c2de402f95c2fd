#include "main/error_trap.h"

#include <array>

#include "main/app.h"
#include "main/traps.h"
#include "main/wait_key.h"
#include "platform/device_error.h"

namespace zav {
namespace {

struct ErrorText {
  int number;
  const char* message;
};

constexpr std::array<ErrorText, 10> kFatalMessages{{
    {7, "Fatal condition - OUT OF MEMORY 7"},
    {11, "Fatal condition - DIVIDE BY ZERO"},
    {14, "Fatal condition - OUT OF MEMORY 14"},
    {24, "Fatal condition - DEVICE TIMEOUT"},
    {25, "Fatal condition - DEVICE FAULT"},
    {27, "Fatal condition - OUT OF PAPER"},
    {57, "Fatal condition - DEVICE I/O ERROR"},
    {64, "Fatal condition - BAD FILE NAME"},
    {71, "Fatal condition - DISK NOT READY or PRINTER OFF LINE"},
    {0, "Fatal condition - Error code = "},
}};

constexpr int kFatalRow = 5;
constexpr int kFatalColumn = 7;

void WholeTextWindow(App& app) {
  app.display.SetTextWindow(1, 25);
  app.state.text_window_top = 1;
  app.state.text_window_bottom = 25;
}

}  // namespace

std::string FatalMessage(int number) {
  for (const ErrorText& entry : kFatalMessages)
    if (entry.number == number) return entry.message;
  return kFatalMessages.back().message;
}

void RaiseError(int number) {
  throw DeviceError(number, FatalMessage(number));
}

void ClearAfterOverflow(App& app) {
  WholeTextWindow(app);
  app.display.ClearTextWindow();
  app.display.MoveCursor(kFatalRow, kFatalColumn);
}

void MarkFileNotFound(App& app) {
  WholeTextWindow(app);
  app.state.entry_error_flag = 255;
}

void FatalScreen(App& app, int number) {
  WholeTextWindow(app);
  app.display.ClearTextWindow();
  app.display.MoveCursor(kFatalRow, kFatalColumn);
  app.display.PrintText(FatalMessage(number));
  app.display.PrintNumber(number);
  app.display.PrintText("", true);
  app.display.MoveCursor(kFatalColumn);
  app.display.PrintText("Press F6 to exit, any other key to RESTART");
  SetFunctionKeyTrap(app, 6, true);
  WaitKey(app);
}

}  // namespace zav
