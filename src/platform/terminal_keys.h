#pragma once
// Bytes from a terminal -> the key texts and mouse reports of the keyboard and mouse services.
// Nothing here touches a terminal, so every sequence a terminal may send is tested as bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct TerminalMouse {
  int buttons = 0;  // 1 left, 2 right, 4 middle, summed: the buttons held after this report
  int column = 0;   // terminal cell, zero-based
  int row = 0;
  friend bool operator==(const TerminalMouse&, const TerminalMouse&) = default;
};

enum class TerminalInputKind { kKey, kMouse };

struct TerminalInput {
  TerminalInputKind kind = TerminalInputKind::kKey;
  std::string key;  // one character code, or code 0 and a scan code (keys.h)
  TerminalMouse mouse;
  friend bool operator==(const TerminalInput&, const TerminalInput&) = default;
};

class TerminalKeyParser {
 public:
  // A lone Esc is told from the start of a sequence by the silence after it. Terminals send a
  // whole sequence in one write, so a short wait keeps Esc answering at once.
  static constexpr std::int64_t kEscapeDelayMs = 25;

  void Feed(std::string_view bytes, std::int64_t now_ms);
  // Everything decoded so far, in arrival order. An unfinished sequence is held back until
  // kEscapeDelayMs passed without a further byte, then taken as the keys it starts with.
  std::vector<TerminalInput> Take(std::int64_t now_ms);
  // When Take lets the held-back bytes go; nullopt when nothing is held.
  std::optional<std::int64_t> Deadline() const;

 private:
  std::string pending_;
  std::int64_t last_feed_ms_ = 0;
  int buttons_ = 0;  // buttons held, as the reports so far left them
};

}  // namespace zav
