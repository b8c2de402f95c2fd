#pragma once
// A scripted user for the evaluator: typed values by prompt name, corrections in order, and a
// record of everything the evaluator showed or asked.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "localsub/evaluator.h"

namespace zav {

class FakeEvaluatorHost : public EvaluatorHost {
 public:
  bool variables_allowed = true;
  std::map<std::string, std::string> variables;  // prompt name -> typed text; absent: Esc
  std::map<std::string, std::string> angles;
  std::deque<std::string> corrections;  // handed out in order, then the user gives up

  std::vector<std::string> asked;     // every prompt name, "!" marks a first variable
  std::vector<std::string> messages;  // every fault reported
  std::vector<std::string> formulas;  // the formula each fault was reported on
  std::vector<std::string> steps;     // each trace line
  std::vector<std::string> progress;  // each progress line

  bool VariablesAllowed() const override { return variables_allowed; }

  std::optional<std::string> AskVariable(std::string_view name, bool first) override {
    asked.push_back((first ? "!" : "") + std::string(name));
    return Typed(variables, name);
  }

  std::optional<std::string> AskAngle(std::string_view name) override {
    asked.emplace_back(name);
    return Typed(angles, name);
  }

  void ShowProgress(const std::vector<std::string>& tokens) override {
    std::string line;
    for (const std::string& token : tokens) line += token + " ";
    progress.push_back(line);
  }

  void ShowStep(const TraceStep& step) override { steps.push_back(TraceText(step)); }

  std::optional<std::string> CorrectFormula(std::string_view message,
                                            std::string_view formula) override {
    messages.emplace_back(message);
    formulas.emplace_back(formula);
    if (corrections.empty()) return std::nullopt;
    std::string corrected = corrections.front();
    corrections.pop_front();
    return corrected;
  }

 private:
  static std::optional<std::string> Typed(const std::map<std::string, std::string>& values,
                                          std::string_view name) {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace zav
