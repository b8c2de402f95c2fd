#pragma once
// Reducing a run of tokens without parentheses to one value, in the order of the operator
// table: powers and roots, then the functions, then "/", "*", and "+" with "-" together.

#include <string>
#include <vector>

#include "localsub/evaluator_host.h"

namespace zav {

struct Reduction {
  std::string text;      // the value as a token: NumberText, or the lone token as it stood
  double value = 0;      // the last step's result; meaningful when stepped
  bool stepped = false;  // at least one step was applied
  bool angle = false;    // an angle in radians: a bracketed angle no function has taken
};

// Per token: whether it holds a bracketed angle, already in radians.
using AngleMarks = std::vector<bool>;

class Reducer {
 public:
  explicit Reducer(EvaluatorHost& host) : host_(host) {}

  // The tokens first to last (excluded), blanks skipped. A lone value comes back untouched, so
  // that "(23.32.15)" still reads as degrees, minutes and seconds where an angle is taken.
  // A sine of a marked angle takes it as it stands; a value worked out from a marked angle by
  // the operators is an angle too. Faults leave as FormulaFault, Esc at an angle prompt as
  // EvaluationEnded.
  Reduction Reduce(const std::vector<std::string>& tokens, const AngleMarks& angles,
                   std::size_t first, std::size_t last);

  bool Stepped() const { return stepped_; }

 private:
  EvaluatorHost& host_;
  bool stepped_ = false;
};

}  // namespace zav
