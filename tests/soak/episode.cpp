#include "episode.h"

#include <exception>
#include <system_error>

#include "main/app.h"
#include "main/shell.h"
#include "platform/display.h"
#include "platform/script.h"
#include "soak_front_end.h"

namespace zav::soak {
namespace {

// Libraries and printouts of one episode must not reach the next, or a replay would differ.
void EmptyDirectory(const std::filesystem::path& dir) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

std::optional<std::string> RunToEnd(App& app) {
  try {
    RunProgram(app);
  } catch (const InputExhausted&) {
  } catch (const SoakStop&) {
  } catch (const std::exception& error) {
    return std::string("exception out of the program: ") + error.what();
  } catch (...) {
    return std::string("unknown exception out of the program");
  }
  return std::nullopt;
}

}  // namespace

EpisodeResult PlayEpisode(const std::string& script, int mode, const std::filesystem::path& dir) {
  EmptyDirectory(dir);
  SoakFrontEnd front(ParseScript(script), mode);
  Display display(front.OfferedModes());
  App app(display, front);
  front.Watch(display, app.state);
  EpisodeResult result;
  result.failure = RunToEnd(app);
  if (!result.failure) result.failure = front.Fault();
  result.played = front.Played();
  result.slowest_ms = front.SlowestMs();
  result.slowest_event = front.SlowestEvent();
  result.keys_by_screen = front.KeysByScreen();
  return result;
}

}  // namespace zav::soak
