#pragma once
// The program itself in a tmux pane: its command line, and the headless screen dumps its
// terminal screens are held against.

#include <filesystem>
#include <sstream>
#include <string>

#include "tmux_session.h"

namespace zav::testing_support {

// The text presentation, asked for by the setting rather than by an argument.
inline const std::string kTextScreens = "ZAVTRIG_TERMINAL_GRAPHICS=off";

// zavtrig with no display: without arguments it must choose the terminal by itself.
inline std::string Zavtrig(const std::string& term, const std::string& setting = "",
                           const std::string& arguments = "") {
  return "env -i TERM=" + term + " " + setting + " " + ShellQuoted(ZAV_BINARY) + " " + arguments;
}

inline std::filesystem::path GoldenDirectory() {
  return std::filesystem::path(ZAV_SOURCE_DIR) / "tests" / "golden";
}

inline TmuxSession::Screen Lines(const std::string& text) {
  std::istringstream lines(text);
  TmuxSession::Screen screen;
  for (std::string line; std::getline(lines, line);) screen.push_back(line);
  return screen;
}

// A headless screen dump from tests/golden: what the terminal must show for the same keys.
inline TmuxSession::Screen GoldenScreen(const std::string& name) {
  return Lines(ReadText(GoldenDirectory() / (name + ".txt")));
}

inline std::string Joined(const TmuxSession::Screen& screen) {
  std::string text;
  for (const std::string& line : screen) text += line + "\n";
  return text;
}

}  // namespace zav::testing_support
