// Every library command reloads its file from the disk, and F3 lists a library as soon as it
// is picked, so loading a full library (27 formulas) must stay well below what the eye notices.

#include <benchmark/benchmark.h>

#include "full_library.h"

namespace zav {
namespace {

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
