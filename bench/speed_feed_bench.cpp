// Opening Speed & Feed draws its first menu, and picking a metal class reads that class's data
// file and checks every record; together they must stay well under 2 ms, the largest file
// included, so that the menus answer at once.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "input/main_menu.h"
#include "main/app.h"
#include "main/startup.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "spfd/speed_feed_data.h"
#include "spfd/speed_feed_screen.h"

namespace zav {
namespace {

// The largest of the shipped files, by size.
std::string LargestDataFile() {
  std::string largest;
  std::uintmax_t size = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZAV_BENCH_DATA_DIR)) {
    if (entry.path().extension() != ".dat" || entry.file_size() <= size) continue;
    size = entry.file_size();
    largest = entry.path().filename().string();
  }
  return largest;
}

void OpenFunctionAndReadLargestFile(benchmark::State& state) {
  const std::string largest = LargestDataFile();
  for (auto _ : state) {
    HeadlessFrontEnd front({}, {{9}, false});
    Display display(front.OfferedModes());
    front.SetDisplay(display);
    App app{display, front};
    Startup(app);
    app.state.screen_code = "SP";
    EnterFunction(app);
    try {
      SpeedAndFeed(app);  // up to the first menu's wait for a key
    } catch (const InputExhausted&) {
    }
    const DataFileResult file = ReadDataFile(largest, {ZAV_BENCH_DATA_DIR});
    if (!file.ok()) state.SkipWithError("data file not read");
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(OpenFunctionAndReadLargestFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
