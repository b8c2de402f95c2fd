#pragma once
// The evaluator's messages. Each is shown after "Data input error, " in the box where the user
// corrects the formula, so the texts are the user's only clue to what is wrong with it.

#include <string_view>

namespace zav {

enum class EvalError {
  kUnbalancedParentheses,  // "(" and ")" do not pair up
  kOperatorMissing,        // two values side by side, or an operator with nothing on one side
  kOperatorOutOfSequence,  // two operators side by side
  kDivideByZero,           // "/" by 0, acot of 0
  kRootOfNegative,         // sqr of a negative value, "\" of a negative radicand or index
  kSineGreaterThanOne,     // asin above 1
  kCosineGreaterThanOne,   // acos above 1
  kSecantLessThanOne,      // asec below 1
  kCosecantLessThanOne,    // acsec below 1
  kLogOfZeroOrNegative,    // log of 0 or less
  kUnknownName,            // letters that spell no function, constant or variable
  kNotFinite,              // no finite value: asin of -2, cot of 0 degrees, overflow, ...
  kFormulaTooLong,         // more than 256 tokens or 20 pairs of parentheses
  kSecondPoint,            // "1.99.99" where no degrees, minutes and seconds are read
};

std::string_view EvalErrorText(EvalError error);

// Shown on the field's row when a solver form meets a "$" variable (the typo is the program's).
inline constexpr std::string_view kVariablesIllegalText =
    "Variables illegal at line enrty, any key to continue";

}  // namespace zav
