#pragma once
// The evaluator's operators and functions: what each step computes and when it is refused.

#include <optional>
#include <string_view>

#include "localsub/evaluator_errors.h"

namespace zav {

// Declared in the order of their passes: a function listed earlier is applied first.
enum class Function {
  kSqr,
  kSin,
  kCos,
  kTan,
  kSec,
  kCsec,
  kCot,
  kAsin,
  kAcos,
  kAsec,
  kAcsec,
  kAtan,
  kAcot,
  kLog,
  kExp,
  kInv,
};

inline constexpr int kFunctionCount = 16;

// name in any case; the calculator's key table also offers "sqrt", "cse" and "acse".
std::optional<Function> FunctionNamed(std::string_view name);

// sin, cos, tan, sec, csec, cot and inv take an angle: their argument is read as degrees.
bool TakesAngle(Function function);

struct StepOutcome {
  double value = 0;
  std::optional<EvalError> refusal;
};

// op is one of + - * / ^ \ ; "\" is the root: left is the radicand, right the index.
StepOutcome ApplyOperator(char op, double left, double right);

// argument in radians for the functions that take an angle, exact at whole multiples of 90
// degrees (tan 90 is a division by zero); arc functions answer in degrees.
StepOutcome ApplyFunction(Function function, double argument);

}  // namespace zav
