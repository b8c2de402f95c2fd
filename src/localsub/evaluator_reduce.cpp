#include "localsub/evaluator_reduce.h"

#include <algorithm>
#include <cstddef>

#include "localsub/angle_reading.h"
#include "localsub/evaluator_fault.h"
#include "localsub/evaluator_steps.h"
#include "localsub/evaluator_tokens.h"
#include "platform/numbers.h"

namespace zav {
namespace {

enum class ItemKind { kNumber, kOperator, kFunction };

struct Item {
  ItemKind kind = ItemKind::kNumber;
  std::string text;
  FunctionToken function{};
};

Item Classify(const std::string& token) {
  if (token.size() == 1 && IsOperatorChar(token[0])) return {ItemKind::kOperator, token, {}};
  if (const std::optional<FunctionToken> function = FunctionTokenOf(token)) {
    return {ItemKind::kFunction, Lower(token), *function};
  }
  return {ItemKind::kNumber, token, {}};
}

// Every operator needs a value on both sides, every function one after it, and no two values
// may stand side by side: "2(3)" is a slip, not a product.
void CheckSequence(const std::vector<Item>& items) {
  bool value_expected = true;
  for (std::size_t k = 0; k < items.size(); ++k) {
    switch (items[k].kind) {
      case ItemKind::kNumber:
        if (!value_expected) Fail(EvalError::kOperatorMissing);
        value_expected = false;
        break;
      case ItemKind::kFunction:
        if (!value_expected) Fail(EvalError::kOperatorMissing);
        break;
      case ItemKind::kOperator:
        if (value_expected) {
          Fail(k == 0 ? EvalError::kOperatorMissing : EvalError::kOperatorOutOfSequence);
        }
        value_expected = true;
        break;
    }
  }
  if (value_expected) Fail(EvalError::kOperatorMissing);
}

std::string ValueText(double value) {
  return NumberText(value) + " ";
}

class RangeReducer {
 public:
  RangeReducer(std::vector<Item> items, EvaluatorHost& host)
      : items_(std::move(items)), host_(host) {}

  double Run() {
    while (std::any_of(items_.begin(), items_.end(), IsPowerOrFunction)) {
      bool applied = PowerPass();
      applied |= RootPass();
      for (int function = 0; function < kFunctionCount; ++function) {
        applied |= FunctionPass(static_cast<Function>(function));
      }
      if (!applied) Fail(EvalError::kOperatorMissing);  // not reached on a checked sequence
    }
    BinaryPass("/");
    BinaryPass("*");
    BinaryPass("+-");  // one pass, left to right: 5-3+1 is 3
    return last_value_;
  }

  const std::string& ResultText() const { return items_.front().text; }

 private:
  static bool IsPowerOrFunction(const Item& item) {
    return item.kind == ItemKind::kFunction ||
           (item.kind == ItemKind::kOperator && (item.text == "^" || item.text == "\\"));
  }

  bool IsOperator(std::size_t k, std::string_view ops) const {
    return k < items_.size() && items_[k].kind == ItemKind::kOperator &&
           ops.find(items_[k].text[0]) != std::string_view::npos;
  }

  bool IsNumber(std::size_t k) const {
    return k < items_.size() && items_[k].kind == ItemKind::kNumber;
  }

  // "^" or "\" at k with a value on either side, unless a power after it still waits for a
  // function (2^sin30): a power binds its right value first.
  bool Applicable(std::size_t k, char op) const {
    return IsOperator(k, std::string_view(&op, 1)) && IsNumber(k - 1) && IsNumber(k + 1) &&
           !IsOperator(k + 2, "^");
  }

  void ApplyPower(std::size_t k) {
    const double left = Read(items_[k - 1]);
    items_[k - 1].text = NumberToken(Binary(items_[k].text[0], left, Read(items_[k + 1])));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k),
                 items_.begin() + static_cast<std::ptrdiff_t>(k + 2));
  }

  // A chain of powers is taken from the right: 2^3^2 is 2^9.
  bool PowerPass() {
    bool applied = false;
    for (std::size_t k = items_.size(); k-- > 1;) {
      if (Applicable(k, '^')) {
        ApplyPower(k);
        applied = true;
      }
    }
    return applied;
  }

  // A chain of roots is taken from the left: 64\2\3, the cube root of the square root, is 2.
  bool RootPass() {
    bool applied = false;
    for (std::size_t k = 1; k < items_.size();) {
      if (Applicable(k, '\\')) {
        ApplyPower(k);
        applied = true;
      } else {
        ++k;
      }
    }
    return applied;
  }

  // A function takes the value after it once that value's powers are done (sin30^2 is the
  // sine of 900 degrees); nested functions apply from the inside out.
  bool FunctionPass(Function function) {
    bool applied = false;
    for (std::size_t k = items_.size(); k-- > 0;) {
      const Item& item = items_[k];
      if (item.kind != ItemKind::kFunction || item.function.function != function ||
          !IsNumber(k + 1) || IsOperator(k + 2, "^\\")) {
        continue;
      }
      items_[k + 1].text = NumberToken(Apply(item, items_[k + 1].text));
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k));
      applied = true;
    }
    return applied;
  }

  // Within one pass a result goes on as the left value of the next step unrounded; a value
  // that waited for a later pass is read back from its token, as the calculator always has.
  void BinaryPass(std::string_view ops) {
    std::vector<Item> remaining{items_.front()};
    double left = Read(items_.front());
    for (std::size_t k = 1; k + 1 < items_.size(); k += 2) {
      if (IsOperator(k, ops)) {
        left = Binary(items_[k].text[0], left, Read(items_[k + 1]));
        remaining.back().text = NumberToken(left);
      } else {
        remaining.push_back(items_[k]);
        remaining.push_back(items_[k + 1]);
        left = Read(items_[k + 1]);
      }
    }
    items_ = std::move(remaining);
  }

  double Binary(char op, double left, double right) {
    Trace({ValueText(left), std::string(1, op), ValueText(right)});
    last_value_ = Outcome(ApplyOperator(op, left, right));
    return last_value_;
  }

  double Apply(const Item& item, const std::string& argument_text) {
    const Function function = item.function.function;
    const double argument =
        TakesAngle(function) ? ArgumentDegrees(argument_text) : Read(argument_text);
    Trace({" ", item.text, ValueText(argument)});
    const double value = Outcome(
        ApplyFunction(function, TakesAngle(function) ? DegreesToRadians(argument) : argument));
    last_value_ = item.function.negated ? -value : value;
    return last_value_;
  }

  // The argument of a sine is degrees; written with two points it is degrees, minutes and
  // seconds, as the help tells the user to type it; written as a name it is asked for.
  double ArgumentDegrees(std::string text) {
    if (IsWord(text) && IsAskableName(text)) {
      std::optional<std::string> typed = host_.AskAngle(text);
      if (!typed) throw EvaluationEnded{EvalEnd::kEscape};
      text = std::move(*typed);
    }
    const std::string_view trimmed = TrimBlanks(text);
    if (std::count(trimmed.begin(), trimmed.end(), '.') < 2) return LeadingNumber(trimmed);
    const DegreesReading reading = ReadDmsDegrees(trimmed);
    if (reading.message) Fail(*reading.message);
    return reading.degrees;
  }

  static double Read(const Item& item) { return Read(item.text); }
  static double Read(const std::string& text) {
    if (IsWord(text)) Fail(EvalError::kUnknownName);
    return LeadingNumber(text);
  }

  void Trace(const TraceStep& step) { host_.ShowStep(step); }

  double Outcome(const StepOutcome& outcome) {
    if (outcome.refusal) Fail(*outcome.refusal);
    return outcome.value;
  }

  std::vector<Item> items_;
  EvaluatorHost& host_;
  double last_value_ = 0;
};

}  // namespace

Reduction Reducer::Reduce(const std::vector<std::string>& tokens) {
  std::vector<Item> items;
  items.reserve(tokens.size());
  for (const std::string& token : tokens) items.push_back(Classify(token));
  CheckSequence(items);
  if (items.size() == 1) return {items.front().text, 0, false};
  // A checked sequence of more than one item holds an operator or a function: steps apply.
  RangeReducer range(std::move(items), host_);
  const double value = range.Run();
  stepped_ = true;
  return {range.ResultText(), value, true};
}

}  // namespace zav
