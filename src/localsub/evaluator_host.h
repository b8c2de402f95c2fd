#pragma once
// What the evaluator needs from the screen that runs it. The calculator screens ask for
// variables and list every step; the solver forms refuse variables and show nothing but the
// result. The evaluator itself never touches the screen or the keyboard.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// One applied step, as the calculator lists it.
struct TraceStep {
  std::optional<double> left;  // none for a function
  std::string op;              // the operator, or the function's name in lower case
  double right = 0;            // for a sine and its kin the argument in degrees
};

// The listed line: the left value's NumberText and a blank (a single blank for a function),
// the operator, the right value's NumberText and a blank: " 2 * 3 ", " sin 30 ".
std::string TraceText(const TraceStep& step);

class EvaluatorHost {
 public:
  virtual ~EvaluatorHost() = default;

  // The calculator screens take "$" variables; a solver form refuses them.
  virtual bool VariablesAllowed() const = 0;

  // The value the user types for a variable (name as written, e.g. "$SIDE A"); first is set for
  // the first variable of an attempt, before which the calculator shows its "Enter variables"
  // heading. nullopt: the user left the prompt with Esc.
  virtual std::optional<std::string> AskVariable(std::string_view name, bool first) = 0;

  // The value typed for an angle written as a name ("Enter Angle A1 = "); nullopt for Esc.
  virtual std::optional<std::string> AskAngle(std::string_view name) = 0;

  // The formula's tokens once signs are settled, for the "Solving :" line; the calculator
  // starts its step listing afresh after it.
  virtual void ShowProgress(const std::vector<std::string>& tokens) { (void)tokens; }

  virtual void ShowStep(const TraceStep& step) { (void)step; }

  // A fault in the formula: show message (after "Data input error, "), let the user edit
  // formula and return the corrected text, from which the evaluation starts again. nullopt:
  // the user gave up, and the evaluation ends as after Esc.
  virtual std::optional<std::string> CorrectFormula(std::string_view message,
                                                    std::string_view formula) = 0;
};

}  // namespace zav
