#include "localsub/evaluator_errors.h"

#include <algorithm>
#include <array>

namespace zav {
namespace {

struct ErrorText {
  EvalError error;
  std::string_view text;
};

constexpr std::array kErrorTexts{
    ErrorText{EvalError::kUnbalancedParentheses, "Unbalanced PARENTHESES"},
    ErrorText{EvalError::kOperatorMissing, "Math operator missing"},
    ErrorText{EvalError::kOperatorOutOfSequence, "Math operator out of sequence"},
    ErrorText{EvalError::kDivideByZero, "Can not DIVIDE BY ZERO"},
    ErrorText{EvalError::kRootOfNegative, "Can not find root of a NEGATIVE NUMBER"},
    ErrorText{EvalError::kSineGreaterThanOne, "Sine value greater than ONE"},
    ErrorText{EvalError::kCosineGreaterThanOne, "Cosine value greater than ONE"},
    ErrorText{EvalError::kSecantLessThanOne, "Secant less than ONE"},
    ErrorText{EvalError::kCosecantLessThanOne, "Cosecant less than ONE"},
    ErrorText{EvalError::kLogOfZeroOrNegative, "Can find log of ZERO or NEGATIVE number"},
    ErrorText{EvalError::kUnknownName, "Unknown name in formula"},
    ErrorText{EvalError::kNotFinite, "Result is not a finite number"},
    ErrorText{EvalError::kFormulaTooLong, "Formula too long"},
    ErrorText{EvalError::kSecondPoint, "Number with a second decimal point"},
};

}  // namespace

std::string_view EvalErrorText(EvalError error) {
  return std::find_if(kErrorTexts.begin(), kErrorTexts.end(),
                      [error](const ErrorText& entry) { return entry.error == error; })
      ->text;
}

}  // namespace zav
