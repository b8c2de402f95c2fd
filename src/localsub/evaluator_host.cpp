#include "localsub/evaluator_host.h"

#include "platform/numbers.h"

namespace zav {

std::string TraceText(const TraceStep& step) {
  const std::string left = step.left ? NumberText(*step.left) + " " : " ";
  return left + step.op + NumberText(step.right) + " ";
}

}  // namespace zav
