// Long key scripts through the headless front end: parsing them and playing them through an
// input loop like the program's must stay linear, so that big screen tests run in moments.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/display.h"
#include "platform/dump.h"
#include "platform/headless.h"
#include "platform/script.h"

namespace zav {
namespace {

constexpr int kKeys = 10000;

// Typed digits, named keys and the odd click, as a long data-entry session would have them.
std::string LongScript() {
  std::string script;
  for (int keys = 0; keys < kKeys; keys += 6) {
    script += "12.5<Enter><Tab>";
    if (keys % 300 == 0) script += "\n<cell 3 5>";
  }
  return script;
}

void BM_ParseScript(benchmark::State& state) {
  const std::string script = LongScript();
  for (auto _ : state) benchmark::DoNotOptimize(ParseScript(script));
}
BENCHMARK(BM_ParseScript)->Unit(benchmark::kMillisecond);

// Present, take a key and the mouse, wait: the poll every screen's key loop makes.
void PlayToEnd(HeadlessFrontEnd& front, const Display& display) {
  try {
    for (;;) {
      front.Present(display);
      benchmark::DoNotOptimize(front.ReadKey());
      benchmark::DoNotOptimize(front.ReadMouse());
      front.WaitForInput(50);
    }
  } catch (const InputExhausted&) {
  }
}

void BM_PlayScript(benchmark::State& state) {
  const std::vector<ScriptEvent> events = ParseScript(LongScript());
  for (auto _ : state) {
    HeadlessFrontEnd front(events);
    Display display(front.OfferedModes());
    display.EnterDisplayMode(9);
    front.SetDisplay(display);
    PlayToEnd(front, display);
    benchmark::DoNotOptimize(ScreenDump(display));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
}
BENCHMARK(BM_PlayScript)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
