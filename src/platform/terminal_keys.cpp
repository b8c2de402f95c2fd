#include "platform/terminal_keys.h"

#include <algorithm>
#include <array>

#include "platform/charset.h"
#include "platform/keys.h"

namespace zav {
namespace {

// A mouse report as the terminal sent it, before it is folded into the buttons held.
struct MouseReport {
  int code = 0;  // low two bits the button (3: any), 32 motion, 64 wheel, 128 extra buttons
  bool release = false;
  int column = 0;
  int row = 0;
};

struct Step {
  std::size_t consumed = 0;  // 0: the bytes so far are an unfinished sequence
  std::optional<std::string> key;
  std::optional<MouseReport> mouse;
};

constexpr char kEscByte = 0x1B;
// A CSI sequence longer than this is noise, not a key.
constexpr std::size_t kLongestSequence = 32;

Step Skip(std::size_t consumed) {
  return {consumed, std::nullopt, std::nullopt};
}
Step KeyStep(std::size_t consumed, std::string key) {
  return {consumed, std::move(key), std::nullopt};
}
Step ExtendedStep(std::size_t consumed, int scan) {
  return scan ? KeyStep(consumed, ExtendedKey(scan)) : Skip(consumed);
}
Step EscStep() {
  return KeyStep(1, std::string(1, kEsc));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Alt with a letter gives code 0 and the letter key's scan code, as on the PC keyboard.
int AltLetterScan(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  constexpr std::array<std::string_view, 3> kRows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::array<int, 3> kFirstScan{16, 30, 44};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const std::size_t at = kRows[row].find(c);
    if (at != std::string_view::npos) return kFirstScan[row] + static_cast<int>(at);
  }
  return 0;
}

// "CSI n ~": vt220 and rxvt editing keys, F1-F5 of vt and rxvt, F6-F10 of everyone.
int TildeScan(int n) {
  switch (n) {
    case 1:
    case 7:
      return kScanHome;
    case 2:
      return kScanIns;
    case 3:
      return kScanDel;
    case 4:
    case 8:
      return kScanEnd;
    case 5:
      return kScanPgUp;
    case 6:
      return kScanPgDn;
    default:
      break;
  }
  if (n >= 11 && n <= 15) return kScanF1 + n - 11;
  if (n >= 17 && n <= 21) return kScanF1 + 5 + n - 17;
  return 0;
}

// The final letter of "CSI ... x" and "SS3 x": cursor keys, Home/End, xterm's F1-F4.
int LetterScan(char final) {
  constexpr std::string_view kLetters = "ABCDHFPQRSZ";
  constexpr std::array<int, 11> kScans{kScanUp,     kScanDown,   kScanRight, kScanLeft,
                                       kScanHome,   kScanEnd,    kScanF1,    kScanF1 + 1,
                                       kScanF1 + 2, kScanF1 + 3, 15};  // 15: Shift+Tab
  const std::size_t at = kLetters.find(final);
  return at == std::string_view::npos ? 0 : kScans[at];
}

// Reads decimal parameters separated by ';' from at; stops at the first other byte.
std::size_t ReadParameters(std::string_view bytes, std::size_t at, std::array<int, 3>& values) {
  std::size_t index = 0;
  for (; at < bytes.size() && (IsDigit(bytes[at]) || bytes[at] == ';'); ++at) {
    if (bytes[at] == ';') {
      ++index;
    } else if (index < values.size() && values[index] < 100000) {
      values[index] = values[index] * 10 + (bytes[at] - '0');
    }
  }
  return at;
}

// xterm's SGR report: ESC [ < button ; column ; row, then M for a press or m for a release.
Step DecodeSgrMouse(std::string_view bytes) {
  std::array<int, 3> values{};
  const std::size_t at = ReadParameters(bytes, 3, values);
  if (at == bytes.size()) return at > kLongestSequence ? Skip(at) : Step{};
  if (bytes[at] != 'M' && bytes[at] != 'm') return Skip(at);
  return {at + 1, std::nullopt,
          MouseReport{values[0], bytes[at] == 'm', std::max(values[1] - 1, 0),
                      std::max(values[2] - 1, 0)}};
}

// The original report, for terminals without SGR mode: ESC [ M and three bytes offset by 32.
Step DecodeLegacyMouse(std::string_view bytes) {
  if (bytes.size() < 6) return {};
  auto value = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
  const int code = value(3);
  return {6, std::nullopt,
          MouseReport{code, (code & 3) == 3, std::max(value(4) - 1, 0), std::max(value(5) - 1, 0)}};
}

Step DecodeCsi(std::string_view bytes) {
  if (bytes.size() < 3) return {};
  if (bytes[2] == '<') return DecodeSgrMouse(bytes);
  if (bytes[2] == 'M') return DecodeLegacyMouse(bytes);
  if (bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (bytes.size() < 4) return {};
    const char letter = bytes[3];
    return ExtendedStep(4, letter >= 'A' && letter <= 'E' ? kScanF1 + letter - 'A' : 0);
  }
  std::array<int, 3> values{};
  std::size_t at = ReadParameters(bytes, 2, values);
  while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x3F) ++at;
  if (at == bytes.size()) return at > kLongestSequence ? Skip(at) : Step{};
  const char final = bytes[at];
  if (final < 0x40 || final > 0x7E) return Skip(at);
  // Modifiers (";5" for Ctrl and so on) are dropped: the key itself is what the screens know.
  return ExtendedStep(at + 1, final == '~' ? TildeScan(values[0]) : LetterScan(final));
}

Step DecodeSs3(std::string_view bytes) {
  if (bytes.size() < 3) return {};
  if (bytes[2] == 'M') return KeyStep(3, std::string(1, kEnter));  // keypad Enter
  return ExtendedStep(3, LetterScan(bytes[2]));
}

Step DecodeEscape(std::string_view bytes, bool give_up) {
  if (bytes.size() < 2) return give_up ? EscStep() : Step{};
  const char next = bytes[1];
  Step step;
  if (next == '[') {
    step = DecodeCsi(bytes);
  } else if (next == 'O') {
    step = DecodeSs3(bytes);
  } else if (IsDigit(next)) {
    // Alt+1 .. Alt+0 stand in for F1 .. F10 where the terminal keeps those keys for itself.
    return KeyStep(2, FunctionKey(next == '0' ? 10 : next - '0'));
  } else if (const int scan = AltLetterScan(next)) {
    return ExtendedStep(2, scan);
  } else {
    return EscStep();
  }
  return step.consumed == 0 && give_up ? EscStep() : step;
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >> 5 == 6) return 2;
  if (lead >> 4 == 14) return 3;
  if (lead >> 3 == 30) return 4;
  return 1;
}

Step DecodeUtf8Text(std::string_view bytes, bool give_up) {
  const std::size_t length = Utf8Length(static_cast<unsigned char>(bytes[0]));
  if (length > bytes.size()) {
    bool continuing = true;
    for (std::size_t i = 1; i < bytes.size(); ++i)
      continuing = continuing && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
    return continuing && !give_up ? Step{} : Skip(1);
  }
  const auto [ch, used] = DecodeUtf8(bytes);
  if (ch == 0xFFFD) return Skip(used);
  const std::optional<std::uint8_t> code = UnicodeToCode(ch);
  return code ? KeyStep(used, std::string(1, static_cast<char>(*code))) : Skip(used);
}

Step DecodeOne(std::string_view bytes, bool give_up) {
  const unsigned char byte = static_cast<unsigned char>(bytes[0]);
  switch (byte) {
    case kEscByte:
      return DecodeEscape(bytes, give_up);
    case '\r':
    case '\n':
      return KeyStep(1, std::string(1, kEnter));
    case 8:
    case 127:
      return KeyStep(1, std::string(1, kBackspace));
    case 0:
      return Skip(1);
    default:
      break;
  }
  if (byte < 0x80) return KeyStep(1, std::string(1, static_cast<char>(byte)));
  return DecodeUtf8Text(bytes, give_up);
}

// Folds a report into the buttons held; wheel turns and motion with nothing held are dropped.
std::optional<TerminalInput> Apply(const MouseReport& report, int& buttons) {
  if (report.code & (64 | 128)) return std::nullopt;
  if (report.code & 32) {
    if (buttons == 0) return std::nullopt;
  } else {
    constexpr std::array<int, 4> kBit{1, 4, 2, 0};  // left, middle, right, "a button"
    const int bit = kBit[static_cast<std::size_t>(report.code & 3)];
    if (report.release) {
      buttons = bit ? buttons & ~bit : 0;
    } else if (bit) {
      buttons |= bit;
    } else {
      return std::nullopt;
    }
  }
  return TerminalInput{TerminalInputKind::kMouse, "", {buttons, report.column, report.row}};
}

}  // namespace

void TerminalKeyParser::Feed(std::string_view bytes, std::int64_t now_ms) {
  pending_.append(bytes);
  last_feed_ms_ = now_ms;
}

std::vector<TerminalInput> TerminalKeyParser::Take(std::int64_t now_ms) {
  const bool give_up = now_ms - last_feed_ms_ >= kEscapeDelayMs;
  std::vector<TerminalInput> taken;
  const std::string_view bytes = pending_;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Step step = DecodeOne(bytes.substr(at), give_up);
    if (step.consumed == 0) break;
    at += step.consumed;
    if (step.key) {
      taken.push_back({TerminalInputKind::kKey, *step.key, {}});
    } else if (step.mouse) {
      if (auto input = Apply(*step.mouse, buttons_)) taken.push_back(std::move(*input));
    }
  }
  pending_.erase(0, at);
  return taken;
}

std::optional<std::int64_t> TerminalKeyParser::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_feed_ms_ + kEscapeDelayMs;
}

}  // namespace zav
