#pragma once
// Running a program without a shell: its words are the program and its arguments as they
// stand, so nothing in a configured printer command is expanded or interpreted. The program
// reads its input from a temporary file and never writes to the screen.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

struct CommandRequest {
  std::vector<std::string>
      words;                 // the program (looked up in PATH unless it has a "/") and arguments
  std::string_view input;    // its standard input
  int timeout_ms = 30000;    // then it is killed
  bool keep_output = false;  // standard output kept; else it goes to /dev/null, as stderr does
  bool c_locale = false;     // LC_ALL=C, for a caller that reads the program's messages
  // Asked every few milliseconds while the program runs, so that the caller can keep answering
  // keys: false gives the program up (kCancelled). It may also throw; the program is ended first.
  std::function<bool()> keep_waiting;
};

// The program runs in a process group of its own: on a time-out, a cancel or an exception the
// whole group is killed, so that nothing it started in turn is left running.
struct CommandRun {
  enum class End { kExited, kSignalled, kTimedOut, kCancelled, kNotStarted };
  End end = End::kNotStarted;
  int exit_status = 0;   // kExited
  int error_number = 0;  // kNotStarted: why
  std::string output;    // standard output when kept

  bool Succeeded() const { return end == End::kExited && exit_status == 0; }
};

CommandRun RunCommand(const CommandRequest& request);

// The executable a command word names: as given when it holds a "/", else the first match
// in PATH.
std::optional<std::string> FindProgram(std::string_view word);

// Splits a command line into words at blanks; '...' and "..." keep blanks inside a word and
// are dropped themselves. No other character is special.
std::vector<std::string> SplitCommandWords(std::string_view command);

}  // namespace zav
