#include "platform/open_window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/program_paths.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

// The build tree keeps the module beside the program; an installed program finds it in its
// module directory.
std::vector<fs::path> ModuleCandidates() {
  if (ProgramDir().empty()) return {};
  return {ProgramDir() / kWindowModuleName, InstalledModuleDir() / kWindowModuleName};
}

void* LoadModule() {
  std::string reasons;
  for (const fs::path& candidate : ModuleCandidates()) {
    if (!fs::exists(candidate)) continue;
    if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    reasons = dlerror();
  }
  if (reasons.empty()) reasons = std::string(kWindowModuleName) + " not found beside the program";
  throw WindowUnavailable("the window module cannot be loaded: " + reasons);
}

}  // namespace

bool GraphicalDisplayAvailable() {
#if defined(_WIN32) || defined(__APPLE__)
  return true;
#else
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
#endif
}

std::unique_ptr<FrontEnd> OpenWindowModule(const WindowSettings& settings) {
  // Loaded once and kept for the life of the process: the window outlives any one front end.
  static void* const module = LoadModule();
  const auto open = reinterpret_cast<OpenWindowEntry>(dlsym(module, kWindowModuleEntry));
  if (open == nullptr) throw WindowUnavailable("the window module has no entry point");
  std::string error;
  std::unique_ptr<FrontEnd> front(open(&settings, &error));
  if (!front) throw WindowUnavailable(error);
  return front;
}

}  // namespace zav
