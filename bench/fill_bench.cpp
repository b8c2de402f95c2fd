// Flood fill of the whole 640 x 350 sixteen-colour plane: the worst case a sketch's fill can
// ask for, when its outline has a gap.

#include <benchmark/benchmark.h>

#include "platform/display.h"

namespace {

void WholePlaneFill(benchmark::State& state) {
  zav::Display display({9});
  display.EnterDisplayMode(9);
  int colour = 1;
  for (auto _ : state) {
    display.Fill(320, 175, colour, 15);
    colour = 3 - colour;  // 1 and 2 in turn, so every pass repaints every pixel
    benchmark::DoNotOptimize(display.PointAt(639, 349));
  }
  state.SetItemsProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(WholePlaneFill)->Unit(benchmark::kMillisecond);

void WholePlaneTileFill(benchmark::State& state) {
  zav::Display display({9});
  display.EnterDisplayMode(9);
  display.SetColour(15);
  const std::string tile{51, 51, -1, 0, 102, 102, -1, 0, -52, -52, -1, 0, -103, -103, -1, 0};
  for (auto _ : state) {
    display.FillPattern(320, 175, tile);
    benchmark::DoNotOptimize(display.PointAt(639, 349));
  }
  state.SetItemsProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(WholePlaneTileFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
