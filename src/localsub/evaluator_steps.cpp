#include "localsub/evaluator_steps.h"

#include <array>
#include <cmath>

#include "localsub/angle_reading.h"
#include "localsub/evaluator_tokens.h"
#include "platform/shop_constants.h"

namespace zav {
namespace {

struct FunctionName {
  std::string_view name;
  Function function;
};

constexpr std::array kFunctionNames{
    FunctionName{"sqr", Function::kSqr},     FunctionName{"sqrt", Function::kSqr},
    FunctionName{"sin", Function::kSin},     FunctionName{"cos", Function::kCos},
    FunctionName{"tan", Function::kTan},     FunctionName{"sec", Function::kSec},
    FunctionName{"csec", Function::kCsec},   FunctionName{"cse", Function::kCsec},
    FunctionName{"cot", Function::kCot},     FunctionName{"asin", Function::kAsin},
    FunctionName{"acos", Function::kAcos},   FunctionName{"asec", Function::kAsec},
    FunctionName{"acsec", Function::kAcsec}, FunctionName{"acse", Function::kAcsec},
    FunctionName{"atan", Function::kAtan},   FunctionName{"acot", Function::kAcot},
    FunctionName{"log", Function::kLog},     FunctionName{"exp", Function::kExp},
    FunctionName{"inv", Function::kInv},
};

StepOutcome Refuse(EvalError error) {
  return {0, error};
}

StepOutcome Checked(double value) {
  if (!std::isfinite(value)) return Refuse(EvalError::kNotFinite);
  return {value, std::nullopt};
}

// The root as the exponential of the logarithm: only a positive radicand with a positive index
// has a value this way; a zero radicand or index has none.
StepOutcome Root(double radicand, double index) {
  if (radicand < 0 || (radicand > 0 && index < 0)) return Refuse(EvalError::kRootOfNegative);
  if (radicand == 0 || index == 0) return Refuse(EvalError::kNotFinite);
  return Checked(std::exp(std::log(radicand) / index));
}

StepOutcome ArcCosine(double x) {
  if (x > 1) return Refuse(EvalError::kCosineGreaterThanOne);
  if (x == 0) return {90, std::nullopt};
  const double degrees = std::atan(std::sqrt(1 - x * x) / x) * kDegreesPerRadian;
  return Checked(x < 0 ? degrees + 180 : degrees);
}

StepOutcome ArcFunction(Function function, double x) {
  switch (function) {
    case Function::kAsin:
      if (x > 1) return Refuse(EvalError::kSineGreaterThanOne);
      return Checked(std::atan(x / std::sqrt(1 - x * x)) * kDegreesPerRadian);
    case Function::kAcos:
      return ArcCosine(x);
    case Function::kAsec:
      if (x < 1) return Refuse(EvalError::kSecantLessThanOne);
      return Checked(std::atan(std::sqrt(std::fabs(x * x - 1))) * kDegreesPerRadian);
    case Function::kAcsec:
      if (x < 1) return Refuse(EvalError::kCosecantLessThanOne);
      return Checked(std::atan(1 / std::sqrt(x * x - 1)) * kDegreesPerRadian);
    case Function::kAtan:
      return Checked(std::atan(x) * kDegreesPerRadian);
    default:  // kAcot
      if (x == 0) return Refuse(EvalError::kDivideByZero);
      return Checked(std::atan(1 / x) * kDegreesPerRadian);
  }
}

// Sine and cosine of a whole number of quarter turns, exactly. With the program's pi the
// computed cos 90 is -2E-10, and tan 90 a large negative number instead of no value at all.
struct QuarterTurn {
  double sine;
  double cosine;
};

// The quarter turns in an angle entered as a whole multiple of 90 degrees: such an angle comes
// from the entry as that multiple times pi/180, to the last bit.
std::optional<QuarterTurn> QuarterTurnOf(double radians) {
  constexpr double kLargestTurns = 1e15;  // 90 times it is still a whole number of degrees
  const double turns = std::nearbyint(radians / kHalfPi);
  if (!(std::fabs(turns) < kLargestTurns) || DegreesToRadians(turns * 90) != radians) {
    return std::nullopt;
  }
  constexpr std::array<QuarterTurn, 4> kTurns{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  return kTurns[static_cast<std::size_t>(std::fmod(std::fmod(turns, 4) + 4, 4))];
}

StepOutcome Ratio(double numerator, double denominator) {
  if (denominator == 0) return Refuse(EvalError::kDivideByZero);
  return {numerator / denominator + 0.0, std::nullopt};  // + 0.0: never a "- 0"
}

StepOutcome ExactAngleFunction(Function function, const QuarterTurn& turn, double radians) {
  switch (function) {
    case Function::kSin:
      return {turn.sine, std::nullopt};
    case Function::kCos:
      return {turn.cosine, std::nullopt};
    case Function::kTan:
      return Ratio(turn.sine, turn.cosine);
    case Function::kSec:
      return Ratio(1, turn.cosine);
    case Function::kCsec:
      return Ratio(1, turn.sine);
    case Function::kCot:
      return Ratio(turn.cosine, turn.sine);
    default: {  // kInv
      const StepOutcome tangent = Ratio(turn.sine, turn.cosine);
      if (tangent.refusal) return tangent;
      return Checked(tangent.value - radians);
    }
  }
}

}  // namespace

std::optional<Function> FunctionNamed(std::string_view name) {
  // Most tokens asked about are numbers; the names are three to five letters.
  if (name.size() < 3 || name.size() > 5 || (name[0] >= '0' && name[0] <= '9')) {
    return std::nullopt;
  }
  for (const FunctionName& entry : kFunctionNames) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.function;
  }
  return std::nullopt;
}

bool TakesAngle(Function function) {
  switch (function) {
    case Function::kSin:
    case Function::kCos:
    case Function::kTan:
    case Function::kSec:
    case Function::kCsec:
    case Function::kCot:
    case Function::kInv:
      return true;
    default:
      return false;
  }
}

StepOutcome ApplyOperator(char op, double left, double right) {
  switch (op) {
    case '+':
      return Checked(left + right);
    case '-':
      return Checked(left - right);
    case '*':
      return Checked(left * right);
    case '/':
      if (right == 0) return Refuse(EvalError::kDivideByZero);
      return Checked(left / right);
    case '^':
      return Checked(std::pow(left, right));
    default:
      return Root(left, right);
  }
}

StepOutcome ApplyFunction(Function function, double argument) {
  const double x = argument;
  if (TakesAngle(function)) {
    if (const std::optional<QuarterTurn> turn = QuarterTurnOf(x)) {
      return ExactAngleFunction(function, *turn, x);
    }
  }
  switch (function) {
    case Function::kSqr:
      if (x < 0) return Refuse(EvalError::kRootOfNegative);
      return Checked(std::sqrt(x));
    case Function::kSin:
      return Checked(std::sin(x));
    case Function::kCos:
      return Checked(std::cos(x));
    case Function::kTan:
      return Checked(std::tan(x));
    case Function::kSec:
      return Checked(1 / std::cos(x));
    case Function::kCsec:
      return Checked(1 / std::sin(x));
    case Function::kCot:
      return Checked(1 / std::tan(x));
    case Function::kInv:
      return Checked(std::tan(x) - x);  // the involute of a gear's pressure angle
    case Function::kLog:
      if (x <= 0) return Refuse(EvalError::kLogOfZeroOrNegative);
      return Checked(std::log(x));
    case Function::kExp:
      return Checked(std::exp(x));
    default:
      return ArcFunction(function, x);
  }
}

}  // namespace zav
