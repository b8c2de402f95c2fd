#pragma once
// The program opens its data files by bare name: tests of the screens that read and write them
// run in a directory of their own, changed into for the test and back afterwards.

#include <unistd.h>

#include <filesystem>

namespace zav::testing_support {

class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace zav::testing_support
