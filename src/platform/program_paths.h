#pragma once
// Where the program's own files are: beside the executable in the build tree, and relative to it
// once installed (bin/zavtrig with lib/zavtrig/ and share/zavtrig/ under the same prefix), so an
// installed tree works under any prefix it is copied to.

#include <filesystem>

namespace zav {

// The directory of the running executable; empty when the system does not say.
std::filesystem::path ProgramDir();
// The installed window module's directory: <prefix>/lib/zavtrig.
std::filesystem::path InstalledModuleDir();
// The installed data files' directory: <prefix>/share/zavtrig.
std::filesystem::path InstalledDataDir();

}  // namespace zav
