#include "localsub/formula_correction.h"

#include <array>

#include "input/edit_field.h"
#include "main/app.h"
#include "main/traps.h"

namespace zav {
namespace {

// The library commands and the mode switches stay out of the way while a line is edited: a
// library opened or a mode switched under the edit would lose it.
constexpr std::array<int, 4> kQuietKeys{2, 3, 8, 9};

class QuietKeys {
 public:
  explicit QuietKeys(App& app) : app_(app) {
    for (std::size_t k = 0; k < kQuietKeys.size(); ++k) {
      was_on_[k] = app.state.traps.function_key[static_cast<std::size_t>(kQuietKeys[k] - 1)];
      SetFunctionKeyTrap(app, kQuietKeys[k], false);
    }
  }
  ~QuietKeys() {
    for (std::size_t k = 0; k < kQuietKeys.size(); ++k)
      SetFunctionKeyTrap(app_, kQuietKeys[k], was_on_[k]);
  }
  QuietKeys(const QuietKeys&) = delete;
  QuietKeys& operator=(const QuietKeys&) = delete;

 private:
  App& app_;
  std::array<bool, kQuietKeys.size()> was_on_{};
};

}  // namespace

FormulaEntry SplitFormulaEntry(const std::string& entry) {
  if (entry == kNotEnteredText) return {};
  const std::size_t equals = entry.rfind('=');
  if (equals == std::string::npos) return {"", entry};
  std::string name = entry.substr(0, equals);
  name.erase(name.find_last_not_of(' ') + 1);
  return {name, entry.substr(equals + 1)};
}

void EditFormulaCorrection(App& app) {
  State& state = app.state;
  const QuietKeys quiet(app);
  state.entry_text = state.result_text;
  state.indicator_off = 1;
  EditField(app);
  if (state.last_key == kEscapeKey) {
    app.display.ClearTextWindow();
    if (state.screen_code == "F") {
      state.text_window_top = 10;
      state.text_window_bottom = 18;
      app.display.SetTextWindow(10, 18);
    }
    return;
  }
  const FormulaEntry entry = SplitFormulaEntry(state.result_text);
  state.entry_text = entry.formula;
  state.result_text = entry.formula;
}

}  // namespace zav
