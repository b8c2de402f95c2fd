#include "localsub/evaluator_tokens.h"

#include <algorithm>
#include <array>
#include <optional>

#include "localsub/angle_reading.h"
#include "platform/numbers.h"

namespace zav {
namespace {

enum class Scan { kNumber, kVariable, kOther };

constexpr std::size_t kLongestName = 5;  // "acsec"

bool IsDigitOrPoint(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

char NextNonBlank(std::string_view text, std::size_t position) {
  const std::size_t next = text.find_first_not_of(' ', position + 1);
  return next == std::string_view::npos ? '\0' : text[next];
}

class Tokeniser {
 public:
  explicit Tokeniser(std::string_view text) : text_(text) {
    list_.tokens.reserve(std::min(text.size() + 1, kMaxTokens));
  }

  TokenList Run() {
    for (std::size_t position = 0; position < text_.size() && !list_.too_long; ++position) {
      position = Take(position);
    }
    return std::move(list_);
  }

 private:
  // The position of the last character taken.
  std::size_t Take(std::size_t position) {
    const char c = text_[position];
    if (const std::optional<std::size_t> sign = ExponentSign(position)) {
      Append(c);
      if (*sign == position) return position;
      Append(text_[*sign]);
      return *sign;
    }
    if (IsOperatorChar(c)) {
      // A word before an operator stays a token of its own, to be reported as unknown.
      if (scan_ != Scan::kOther || !Current().empty()) ++index_;
      Append(c);
      ++index_;
      scan_ = Scan::kOther;
    } else if (scan_ == Scan::kVariable || c == '$') {
      Append(c);
      scan_ = Scan::kVariable;
    } else if (IsDigitOrPoint(c)) {
      Append(c);
      scan_ = Scan::kNumber;
    } else if (c != ' ') {
      if (scan_ == Scan::kNumber) ++index_;
      Append(c);
      scan_ = Scan::kOther;
      if (ClosesName(NextNonBlank(text_, position))) ++index_;
    }
    return position;
  }

  // An exponent letter E or D after the digits of a number, followed by digits with or without
  // a sign: the calculator shows large results as "1D+300", and they must read back. Returns
  // the position of the sign, or of the letter itself when no sign follows.
  std::optional<std::size_t> ExponentSign(std::size_t position) const {
    if (scan_ != Scan::kNumber || std::string_view("EeDd").find(text_[position]) == npos) {
      return std::nullopt;
    }
    const std::string_view number = Current();
    if (number.find_first_of("0123456789") == npos || number.find_first_of("EeDd") != npos) {
      return std::nullopt;
    }
    std::size_t next = text_.find_first_not_of(' ', position + 1);
    if (next == npos) return std::nullopt;
    const bool signed_exponent = text_[next] == '+' || text_[next] == '-';
    const std::size_t sign = signed_exponent ? next : position;
    if (signed_exponent) next = text_.find_first_not_of(' ', next + 1);
    if (next == npos || text_[next] < '0' || text_[next] > '9') return std::nullopt;
    return sign;
  }

  static constexpr std::size_t npos = std::string_view::npos;

  // The longest name wins: "sqr" followed by "t" is "sqrt", "cse" followed by "c" is "csec".
  bool ClosesName(char next) const {
    const std::string_view spelt = Current();
    if (!IsName(spelt)) return false;
    std::array<char, kLongestName + 1> longer{};
    if (spelt.size() >= kLongestName) return true;
    std::copy(spelt.begin(), spelt.end(), longer.begin());
    longer[spelt.size()] = next;
    return !IsName(std::string_view(longer.data(), spelt.size() + 1));
  }

  std::string_view Current() const {
    return index_ < list_.tokens.size() ? std::string_view(list_.tokens[index_]) : "";
  }

  void Append(char c) {
    if (index_ >= kMaxTokens) {
      list_.too_long = true;
      return;
    }
    if (index_ >= list_.tokens.size()) list_.tokens.resize(index_ + 1);
    list_.tokens[index_] += c;
  }

  std::string_view text_;
  TokenList list_;
  std::size_t index_ = 0;
  Scan scan_ = Scan::kNumber;
};

}  // namespace

bool IsOperatorChar(char c) {
  switch (c) {
    case '*':
    case '(':
    case ')':
    case '+':
    case '-':
    case '/':
    case '^':
    case '\\':
    case '[':
    case ']':
      return true;
    default:
      return false;
  }
}

bool IsName(std::string_view text) {
  return EqualsIgnoringCase(text, "pi") || FunctionNamed(text).has_value();
}

bool IsWord(std::string_view token) {
  std::string_view body = TrimBlanks(token);
  if (body.size() > 1 && body[0] == '-') body.remove_prefix(1);  // a signed value or name
  if (body.empty() || body[0] == '$' || IsDigitOrPoint(body[0])) return false;
  if (body.size() == 1 && IsOperatorChar(body[0])) return false;
  return !IsName(body);
}

std::optional<FunctionToken> FunctionTokenOf(std::string_view token) {
  const bool negated = !token.empty() && token[0] == '-';
  const std::optional<Function> function = FunctionNamed(token.substr(negated ? 1 : 0));
  if (!function) return std::nullopt;
  return FunctionToken{*function, negated};
}

bool HasSecondPoint(std::string_view number) {
  return std::count(number.begin(), number.end(), '.') > 1;
}

bool IsBlank(std::string_view token) {
  return TrimBlanks(token).empty();
}

std::string Negated(std::string_view text) {
  const std::string_view token = TrimBlanks(text);
  if (!token.empty() && token[0] == '-') return std::string(token.substr(1));
  return "-" + std::string(token);
}

bool IsAskableName(std::string_view word) {
  return word >= "A" && word <= "z";
}

std::string NumberToken(double value) {
  return std::string(TrimBlanks(NumberText(value)));
}

TokenList Tokenise(std::string_view text) {
  return Tokeniser(text).Run();
}

}  // namespace zav
