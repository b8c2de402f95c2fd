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
};

class Reducer {
 public:
  explicit Reducer(EvaluatorHost& host) : host_(host) {}

  // The tokens first to last (excluded), blanks skipped. A lone value comes back untouched, so
  // that "(23.32.15)" still reads as degrees, minutes and seconds where an angle is taken.
  // Faults leave as FormulaFault, Esc at an angle prompt as EvaluationEnded.
  Reduction Reduce(const std::vector<std::string>& tokens, std::size_t first, std::size_t last);

  bool Stepped() const { return stepped_; }

 private:
  EvaluatorHost& host_;
  bool stepped_ = false;
};

}  // namespace zav
