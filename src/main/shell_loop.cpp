#include "main/shell_loop.h"

#include <new>
#include <optional>

#include "main/app.h"
#include "main/error_trap.h"
#include "main/pointer.h"
#include "main/restart.h"
#include "main/startup.h"
#include "platform/device_error.h"

namespace zav {
namespace {

// A restart request that came back as an error is a restart, not a fault.
std::optional<int> FatalError(const App& app, int number) {
  if (app.state.last_key == kRestartKey) return std::nullopt;
  return number;
}

}  // namespace

void RunShell(App& app) {
  std::optional<int> fatal;
  for (;;) {
    try {
      if (fatal) {
        const int number = *fatal;
        fatal.reset();
        FatalScreen(app, number);
      }
      HidePointer(app);
      app.state = State{};
      Startup(app);
      return;
    } catch (const RestartRequested&) {
    } catch (const ProgramEnd&) {
      return;
    } catch (const DeviceError& error) {
      fatal = FatalError(app, error.Number());
    } catch (const std::bad_alloc&) {
      fatal = FatalError(app, kOutOfMemoryError);
    }
  }
}

}  // namespace zav
