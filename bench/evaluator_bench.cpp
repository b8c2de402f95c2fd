// One field entry's worth of work: a 40-token formula with parentheses and functions reduced
// by the evaluator, as a form does for every number typed into it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "localsub/evaluator.h"
#include "localsub/evaluator_tokens.h"

namespace zav {
namespace {

class QuietHost : public EvaluatorHost {
 public:
  bool VariablesAllowed() const override { return false; }
  std::optional<std::string> AskVariable(std::string_view, bool) override { return std::nullopt; }
  std::optional<std::string> AskAngle(std::string_view) override { return std::nullopt; }
  std::optional<std::string> CorrectFormula(std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

constexpr const char* kFormula = "(2.5+sin30)*(3.75-cos(45))/(1.5^2+sqr16)-tan(30)*4+log(2.7)*2+1";

void BM_EvaluateFortyTokens(benchmark::State& state) {
  QuietHost host;
  const EvalOptions options;
  for (auto _ : state) {
    EvalResult result = Evaluate(kFormula, options, host);
    benchmark::DoNotOptimize(result);
  }
  const std::vector<std::string> tokens = Tokenise(kFormula).tokens;
  state.counters["tokens"] = static_cast<double>(
      std::count_if(tokens.begin(), tokens.end(), [](const std::string& t) { return !t.empty(); }));
}
BENCHMARK(BM_EvaluateFortyTokens);

}  // namespace
}  // namespace zav

BENCHMARK_MAIN();
