#pragma once
// The disk side of the formula files: reading one whole, without ever blocking the key loop on
// it, and replacing one through a temporary file that a later rewrite clears away should its
// writer have died half-way.

#include <filesystem>
#include <string>
#include <string_view>

#include "localsub/formula_files.h"

namespace zav {

// A library is a few kilobytes; anything near this size is no library and is not read into
// memory.
inline constexpr std::size_t kLargestLibraryFile = 16u << 20;

// The bytes of a regular file of at most kLargestLibraryFile bytes. A missing file is
// kFileNotFound; a named pipe, a device, a directory or a larger file is kNotRead with the reason,
// and none of them is waited on.
LibraryResult<std::string> ReadLibraryText(const std::filesystem::path& path);

// The temporary files of a rewrite of file_name are "." file_name "." and six letters or digits.
bool IsTemporaryOf(std::string_view entry_name, std::string_view file_name);

// Removes the temporary files of file_name in dir that no writer holds any more (one killed, or
// cut off by a power failure, before its rename): only regular files of this user, each locked
// by its writer for as long as the writer lives.
void RemoveStaleTemporaries(const std::filesystem::path& dir, std::string_view file_name);

}  // namespace zav
