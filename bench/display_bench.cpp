// A full screen of text in the 640 x 350 sixteen-colour mode: every screen change clears the
// screen and prints its 25 rows again, each cell drawn into the pixel plane with the 14-row font.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/display.h"

namespace {

void ClearAndRedrawTextScreen(benchmark::State& state) {
  zav::Display display({9});
  display.EnterDisplayMode(9);
  display.SetColour(15, 1);
  std::string line;
  for (int code = 0; code < 80; ++code)
    line += static_cast<char>(176 + code);  // shading, boxes, Greek and signs
  for (auto _ : state) {
    display.ClearScreen();
    for (int row = 1; row <= zav::kTextRows; ++row) {
      display.MoveCursor(row, 1);
      display.PrintText(line);
    }
    benchmark::DoNotOptimize(display.PageAt(0).pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * zav::kTextRows * zav::kTextColumns);
}
BENCHMARK(ClearAndRedrawTextScreen)->Unit(benchmark::kMicrosecond);

// The listing screens scroll a window line by line.
void ScrollTextWindow(benchmark::State& state) {
  zav::Display display({9});
  display.EnterDisplayMode(9);
  display.SetTextWindow(8, 24);
  display.MoveCursor(24, 1);
  for (auto _ : state) {
    display.PrintText("    12     1.2345     2.3456", true);
    benchmark::DoNotOptimize(display.PageAt(0).pixels.data());
  }
}
BENCHMARK(ScrollTextWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
