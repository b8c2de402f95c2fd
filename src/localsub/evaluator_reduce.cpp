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
  // A number's value as read from its text: every pass reads the tokens afresh, so a result
  // goes on with the digits its NumberText kept. A word has none.
  double value = 0;
  bool word = false;
  bool angle = false;  // radians from a bracket

  void SetResult(double result, bool is_angle) {
    text = NumberToken(result);
    value = LeadingNumber(text);
    word = false;
    angle = is_angle;
  }
};

Item Classify(const std::string& token) {
  if (token.size() == 1 && IsOperatorChar(token[0])) return {ItemKind::kOperator, token};
  if (const std::optional<FunctionToken> function = FunctionTokenOf(token)) {
    return {ItemKind::kFunction, Lower(token), *function};
  }
  const bool word = IsWord(token);
  return {ItemKind::kNumber, token, {}, word ? 0 : LeadingNumber(token), word};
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

// A number's text as typed: "1.99.99" is no number here (only an angle reads two points), and
// "1D999" none that a double holds.
double Read(const Item& item) {
  if (item.word) Fail(EvalError::kUnknownName);
  if (HasSecondPoint(item.text)) Fail(EvalError::kSecondPoint);
  if (LeadingNumberOverflows(item.text)) Fail(EvalError::kNotFinite);
  return item.value;
}

double Outcome(const StepOutcome& outcome) {
  if (outcome.refusal) Fail(*outcome.refusal);
  return outcome.value;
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
  bool ResultIsAngle() const { return items_.front().angle; }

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

  // "^" or "\" at k between two values, unless its right value is the left value of a power
  // still waiting for its function (2^3^sin30): that power goes first.
  bool Applicable(std::size_t k, char op) const {
    return IsOperator(k, std::string_view(&op, 1)) && IsNumber(k - 1) && IsNumber(k + 1) &&
           !IsOperator(k + 2, "^");
  }

  void ApplyPower(std::size_t k) {
    const bool angle = items_[k - 1].angle || items_[k + 1].angle;
    items_[k - 1].SetResult(Binary(items_[k].text[0], Read(items_[k - 1]), Read(items_[k + 1])),
                            angle);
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
      items_[k + 1].SetResult(Apply(item, items_[k + 1]), false);
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(k));
      applied = true;
    }
    return applied;
  }

  // Within one pass a result goes on as the left value of the next step unrounded; a value
  // that waited for a later pass is read back from its token, as the calculator always has.
  void BinaryPass(std::string_view ops) {
    std::size_t kept = 0;  // the last value kept
    double left = Read(items_.front());
    for (std::size_t k = 1; k + 1 < items_.size(); k += 2) {
      if (IsOperator(k, ops)) {
        const bool angle = items_[kept].angle || items_[k + 1].angle;
        left = Binary(items_[k].text[0], left, Read(items_[k + 1]));
        items_[kept].SetResult(left, angle);
      } else {
        MoveTo(++kept, k);
        MoveTo(++kept, k + 1);
        left = Read(items_[kept]);
      }
    }
    items_.resize(kept + 1);
  }

  void MoveTo(std::size_t to, std::size_t from) {
    if (to != from) items_[to] = std::move(items_[from]);
  }

  double Binary(char op, double left, double right) {
    host_.ShowStep({left, std::string(1, op), right});
    last_value_ = Outcome(ApplyOperator(op, left, right));
    return last_value_;
  }

  double Apply(const Item& item, const Item& argument_item) {
    const Function function = item.function.function;
    // A bracketed angle is radians already; any other argument of a sine is degrees.
    const bool degrees = TakesAngle(function) && !argument_item.angle;
    const double argument = degrees ? ArgumentDegrees(argument_item.text) : Read(argument_item);
    host_.ShowStep({std::nullopt, item.text, argument});
    const double value =
        Outcome(ApplyFunction(function, degrees ? DegreesToRadians(argument) : argument));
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

  std::vector<Item> items_;
  EvaluatorHost& host_;
  double last_value_ = 0;
};

}  // namespace

Reduction Reducer::Reduce(const std::vector<std::string>& tokens, const AngleMarks& angles,
                          std::size_t first, std::size_t last) {
  std::vector<Item> items;
  items.reserve(last - first);
  for (std::size_t k = first; k < last; ++k) {
    if (IsBlank(tokens[k])) continue;
    items.push_back(Classify(tokens[k]));
    items.back().angle = angles[k];
  }
  CheckSequence(items);
  if (items.size() == 1) return {items.front().text, 0, false, items.front().angle};
  // A checked sequence of more than one item holds an operator or a function: steps apply.
  RangeReducer range(std::move(items), host_);
  const double value = range.Run();
  stepped_ = true;
  return {range.ResultText(), value, true, range.ResultIsAngle()};
}

}  // namespace zav
