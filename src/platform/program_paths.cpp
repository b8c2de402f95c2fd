#include "platform/program_paths.h"

#include <system_error>

namespace zav {

namespace fs = std::filesystem;

fs::path ProgramDir() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

fs::path InstalledModuleDir() {
  return ProgramDir().parent_path() / "lib" / "zavtrig";
}

fs::path InstalledDataDir() {
  return ProgramDir().parent_path() / "share" / "zavtrig";
}

}  // namespace zav
