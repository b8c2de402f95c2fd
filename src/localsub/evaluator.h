#pragma once
// The formula evaluator: turns what the machinist typed into a field or the calculator, such as
// "2*3.5" or "[23.32.15]*2", into a number. Pure: everything that needs the user goes through
// the host, so the whole language is tested without a screen.

#include <string>
#include <string_view>

#include "localsub/angle_reading.h"
#include "localsub/evaluator_host.h"

namespace zav {

struct EvalOptions {
  AngleMode angle_mode = AngleMode::kDegreesMinutesSeconds;  // for bracketed angles
  bool bolt_hole_screen = false;  // bracketed angles of a full turn are accepted there
};

enum class EvalEnd {
  kReduced,           // text is the NumberText of the result, e.g. " 7.5"
  kUnchanged,         // at most one value: text is as typed (see Evaluate)
  kEscape,            // Esc at a variable or angle prompt: text is the Escape character
  kVariablesRefused,  // a "$" variable where none are allowed: text is empty
  kAbandoned,         // the host gave up correcting a fault: text is the Escape character
};

struct EvalResult {
  std::string text;  // the new ResultText
  EvalEnd end = EvalEnd::kUnchanged;
  bool computed = false;      // ComputedFlag: a step was applied (or pi stood alone)
  bool angle_result = false;  // AngleResultFlag: a bracketed angle was converted
};

inline constexpr char kEscapeText[] = "\x1b";

// Reduces formula. A formula that holds one value only comes back for the caller to read in
// its own way: the formula with one blank appended, or the text typed for its variable, or the
// text of its bracketed angle; a lone "pi" or a parenthesised group is worked out.
// Every fault goes to host.CorrectFormula and the evaluation starts again on the correction.
EvalResult Evaluate(std::string_view formula, const EvalOptions& options, EvaluatorHost& host);

// One number and nothing else (blanks ignored): an optional sign, digits with at most one
// point, an optional exponent with E or D. A number field refuses any other text.
bool IsSingleNumber(std::string_view text);

}  // namespace zav
