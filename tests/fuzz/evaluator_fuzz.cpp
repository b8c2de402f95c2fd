// libFuzzer target for the formula evaluator and the angle reader. The first byte picks the
// setting (angle mode, bolt-hole screen, variables allowed, what the user types, whether one
// correction is offered); the rest is the formula. Whatever is typed, the evaluator must end in
// a number, the text handed back, Esc or a reported fault: never a crash, a hang or a NaN.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localsub/angle_reading.h"
#include "localsub/evaluator.h"
#include "platform/numbers.h"

namespace zav {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool LooksNonFinite(std::string_view text) {
  return text.find("nan") != std::string_view::npos || text.find("inf") != std::string_view::npos;
}

class FuzzHost : public EvaluatorHost {
 public:
  explicit FuzzHost(std::uint8_t flags) : flags_(flags) {}

  bool VariablesAllowed() const override { return (flags_ & 4) != 0; }

  std::optional<std::string> AskVariable(std::string_view name, bool first) override {
    Require(!name.empty() && name[0] == '$');
    (void)first;
    if ((flags_ & 8) != 0) return "-2.5";
    return "3";
  }

  std::optional<std::string> AskAngle(std::string_view name) override {
    Require(!name.empty());
    if ((flags_ & 16) != 0) return std::nullopt;
    return "30.15";
  }

  void ShowStep(const TraceStep& step) override {
    Require(std::isfinite(step.left.value_or(0)) && std::isfinite(step.right));
    Require(!LooksNonFinite(TraceText(step)));
  }

  std::optional<std::string> CorrectFormula(std::string_view message,
                                            std::string_view formula) override {
    Require(!message.empty());
    (void)formula;
    if ((flags_ & 32) == 0 || corrections_++ > 0) return std::nullopt;
    return "2*(3+sin30)";
  }

 private:
  std::uint8_t flags_;
  int corrections_ = 0;
};

void FuzzEvaluator(std::string_view formula, std::uint8_t flags) {
  EvalOptions options;
  options.angle_mode =
      (flags & 1) != 0 ? AngleMode::kDecimalDegrees : AngleMode::kDegreesMinutesSeconds;
  options.bolt_hole_screen = (flags & 2) != 0;
  FuzzHost host(flags);
  const EvalResult result = Evaluate(formula, options, host);
  if (result.end == EvalEnd::kReduced) {
    Require(IsSingleNumber(result.text) && std::isfinite(LeadingNumber(result.text)));
    Require(result.computed);
  }
  if (result.end == EvalEnd::kVariablesRefused) Require(result.text.empty());
}

void FuzzAngleReader(std::string_view text) {
  for (const AngleMode mode : {AngleMode::kDegreesMinutesSeconds, AngleMode::kDecimalDegrees}) {
    for (const int setting : {0, 1, 2}) {
      const bool computed = setting == 1;
      const bool bolt_holes = setting == 2;
      const AngleReading reading = ReadAngleText(text, mode, computed, bolt_holes);
      if (reading.message) continue;
      Require(std::isfinite(reading.radians));
      if (setting == 0) Require(reading.radians < kPi);
    }
  }
}

}  // namespace
}  // namespace zav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  zav::FuzzEvaluator(text, data[0]);
  zav::FuzzAngleReader(text);
  return 0;
}
