#include "localsub/read_angle.h"

#include <string>

#include "input/edit_field.h"
#include "localsub/angle_reading.h"
#include "main/app.h"
#include "main/wait_key.h"

namespace zav {
namespace {

constexpr int kMessageOffset = 10;
constexpr int kMessageLastColumn = 79;

}  // namespace

void ShowFieldMessage(App& app, std::string_view message) {
  State& state = app.state;
  app.display.MoveCursor(state.field_row, state.field_column + kMessageOffset);
  PrintThrough(app, message, kMessageLastColumn);
  WaitKey(app);
  state.entry_error_flag = 1;
  app.display.MoveCursor(state.field_row, state.field_column);
}

void ReadAngle(App& app) {
  State& state = app.state;
  state.result_text = std::string(TrimBlanks(state.result_text));
  const AngleReading reading =
      ReadAngleText(state.result_text, AngleModeFromState(state.angle_mode),
                    state.computed_flag == 1, FullTurnAngles(app));
  if (reading.message)
    ShowFieldMessage(app, AngleMessageText(*reading.message));
  else
    state.current_value = reading.radians;
}

}  // namespace zav
