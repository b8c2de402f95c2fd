// F3 and F4 read the picked library afresh and list its formulas at once: a full library
// (27 formulas) read from the disk and drawn into the calculator's rows, on the 640 x 350
// display where every character is drawn into the pixels as well, must take well under 2 ms.

#include <benchmark/benchmark.h>

#include "full_library.h"
#include "localsub/library_list.h"
#include "main/app.h"
#include "main/startup.h"
#include "platform/display.h"
#include "platform/headless.h"

namespace zav {
namespace {

void LoadAndListFullLibrary(benchmark::State& state) {
  const BenchDir bench_dir;
  const std::filesystem::path& dir = bench_dir.Path();
  if (WriteLibraryFile("shop.frm", FullLibrary(), dir)) state.SkipWithError("not written");
  HeadlessFrontEnd front({}, {{9}, false});
  Display display(front.OfferedModes());
  front.SetDisplay(display);
  App app{display, front};
  Startup(app);
  app.state.screen_code = "F";
  app.state.text_window_top = 10;
  app.state.text_window_bottom = 18;
  display.SetTextWindow(10, 18);
  for (auto _ : state) {
    const LibraryResult<LibraryContents> loaded = ReadLibraryFile("shop.frm", dir);
    const auto& library = std::get<FormulaLibrary>(loaded.value());
    benchmark::DoNotOptimize(ListLines(app, FormulaLines(library), false));
  }
}
BENCHMARK(LoadAndListFullLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
