// Every library command reloads its file from the disk, and F3 lists a library as soon as it
// is picked, so loading a full library (27 formulas) must stay well below what the eye notices.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "localsub/formula_files.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "zav_bench_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// 27 shop formulas of a realistic length, some with commas.
FormulaLibrary FullLibrary() {
  FormulaLibrary library;
  for (std::size_t i = 0; i < kLibraryPairLimit; ++i)
    library.formulas.push_back(
        {"TAPER PER FOOT " + std::to_string(i),
         "(($D-$d)/$L)*12+sqr(max($A,$B))*sin([29.30])/" + std::to_string(i + 1)});
  return library;
}

void LoadFullLibrary(benchmark::State& state) {
  BenchDir dir;
  if (WriteLibraryFile("shop.frm", FullLibrary(), dir.Path())) state.SkipWithError("not written");
  for (auto _ : state) {
    LibraryResult<LibraryContents> loaded = ReadLibraryFile("shop.frm", dir.Path());
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(LoadFullLibrary)->Unit(benchmark::kMicrosecond);

// The rewrite after F2 or F4: temporary file, fsync, rename, directory fsync.
void SaveFullLibrary(benchmark::State& state) {
  BenchDir dir;
  const FormulaLibrary library = FullLibrary();
  for (auto _ : state) benchmark::DoNotOptimize(WriteLibraryFile("shop.frm", library, dir.Path()));
}
BENCHMARK(SaveFullLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
