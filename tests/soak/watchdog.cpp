#include "watchdog.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ZAV_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAV_SOAK_SANITIZED 1
#endif
#endif
#ifdef ZAV_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace zav::soak {
namespace {

std::atomic<std::int64_t> last_beat_ms{0};
std::mutex note_lock;
// A fixed buffer, so that a signal handler can write it as it stands.
char note[4096];
std::atomic<std::size_t> note_size{0};

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WriteNote() {
  const std::size_t size = note_size.load();
  if (::write(STDERR_FILENO, note, size) < 0) return;
}

extern "C" void OnFatalSignal(int signal_number) {
  WriteNote();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void CatchCrashes() {
#ifdef ZAV_SOAK_SANITIZED
  __sanitizer_set_death_callback(WriteNote);
#else
  for (const int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    std::signal(signal_number, OnFatalSignal);
#endif
}

}  // namespace

void Heartbeat() {
  last_beat_ms.store(NowMs(), std::memory_order_relaxed);
}

void SetDeathNote(const std::string& text) {
  const std::lock_guard<std::mutex> hold(note_lock);
  const std::size_t size = std::min(text.size(), sizeof note);
  note_size.store(0);
  std::copy_n(text.data(), size, note);
  note_size.store(size);
  Heartbeat();
}

void StartWatchdog(int hang_ms) {
  CatchCrashes();
  Heartbeat();
  std::thread([hang_ms] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (NowMs() - last_beat_ms.load(std::memory_order_relaxed) <= hang_ms) continue;
      const std::lock_guard<std::mutex> hold(note_lock);
      static constexpr char kHang[] = "soak: HANG: no key taken for the watchdog's time\n";
      if (::write(STDERR_FILENO, kHang, sizeof kHang - 1) < 0) std::_Exit(3);
      WriteNote();
      std::_Exit(3);
    }
  }).detach();
}

}  // namespace zav::soak
