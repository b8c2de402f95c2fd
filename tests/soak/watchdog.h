#pragma once
// A run that stops answering or dies takes no report with it: the watchdog notices a program
// that has taken no key for too long, and a crash (a signal, a sanitizer report) prints where
// the keys of the episode it died in are and how to replay them.

#include <string>

namespace zav::soak {

// Starts the watching thread; a run with no key taken for hang_ms ends the process (status 3)
// after printing the last note given.
void StartWatchdog(int hang_ms);

// What to print should the episode now starting hang or die.
void SetDeathNote(const std::string& note);

// A key was taken.
void Heartbeat();

}  // namespace zav::soak
