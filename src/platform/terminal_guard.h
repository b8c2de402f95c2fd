#pragma once
// Puts the user's terminal back however the program ends: normally, through std::exit, an
// uncaught exception, a fatal signal, or SIGINT, SIGTERM and SIGHUP from outside. Also turns
// a resize and a return from job-control stop into a byte on a pipe that the input wait sees.

#include <string_view>

namespace zav {

enum class TerminalWake {
  kNone,
  kResized,  // SIGWINCH: the terminal has a new size
  kResumed,  // SIGCONT after a stop: the terminal's modes and picture must be set up again
};

// Before the terminal is changed: remembers its modes and installs the handlers. The handlers
// must be in place before curses starts, so that curses keeps its own out of the way.
void GuardTerminal();
// What to write to the terminal to undo the program's settings (alternate screen, mouse
// reporting, cursor, colours); copied, so that a signal handler can write it.
void SetTerminalRestoreBytes(std::string_view bytes);
// Writes the restore bytes and resets the terminal modes, if still guarded. Async-signal-safe.
void RestoreTerminal();
// After the front end has restored the terminal itself: the handlers go.
void ReleaseTerminal();

// Readable when a wake is waiting; -1 when not guarded.
int TerminalWakeFd();
// The wakes since the last call, the weightier first (a resume also covers a resize).
TerminalWake TakeTerminalWake();

}  // namespace zav
