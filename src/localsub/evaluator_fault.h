#pragma once
// How a fault in the formula, or the user's Esc at a prompt, leaves the stages of one
// evaluation attempt. Internal to the evaluator.

#include <string_view>

#include "localsub/angle_reading.h"
#include "localsub/evaluator.h"
#include "localsub/evaluator_errors.h"

namespace zav {

struct FormulaFault {
  std::string_view message;
};

struct EvaluationEnded {
  EvalEnd end;  // kEscape or kVariablesRefused
};

[[noreturn]] inline void Fail(EvalError error) {
  throw FormulaFault{EvalErrorText(error)};
}
[[noreturn]] inline void Fail(AngleMessage message) {
  throw FormulaFault{AngleMessageText(message)};
}

}  // namespace zav
