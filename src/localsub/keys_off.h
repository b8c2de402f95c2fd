#pragma once
// Function keys held off while a command edits a line or a file: another library command or a
// mode switch started under it would lose the edit. Each key gets its trap back as it was.

#include <array>
#include <cstddef>
#include <initializer_list>

#include "main/app.h"
#include "main/traps.h"

namespace zav {

class KeysOff {
 public:
  KeysOff(App& app, std::initializer_list<int> keys) : app_(app) {
    for (const int key : keys) {
      keys_[count_] = key;
      was_on_[count_] = app.state.traps.function_key[Index(key)];
      ++count_;
      SetFunctionKeyTrap(app, key, false);
    }
  }
  ~KeysOff() {
    for (std::size_t k = 0; k < count_; ++k) SetFunctionKeyTrap(app_, keys_[k], was_on_[k]);
  }
  KeysOff(const KeysOff&) = delete;
  KeysOff& operator=(const KeysOff&) = delete;

 private:
  static std::size_t Index(int key) { return static_cast<std::size_t>(key - 1); }

  App& app_;
  std::array<int, 10> keys_{};
  std::array<bool, 10> was_on_{};
  std::size_t count_ = 0;
};

}  // namespace zav
