#pragma once
// What the library benchmarks work on: a full library (27 shop formulas of a realistic length)
// in a directory of its own, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "localsub/formula_files.h"

namespace zav {

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zav_bench_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline FormulaLibrary FullLibrary() {
  FormulaLibrary library;
  for (std::size_t i = 0; i < kLibraryPairLimit; ++i)
    library.formulas.push_back(
        {"TAPER PER FOOT " + std::to_string(i),
         "(($D-$d)/$L)*12+sqr(max($A,$B))*sin([29.30])/" + std::to_string(i + 1)});
  return library;
}

}  // namespace zav
