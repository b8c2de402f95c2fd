#include "platform/headless.h"

#include <stdexcept>

#include "platform/display.h"
#include "platform/modes.h"

namespace zav {

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<ScriptEvent> events, HeadlessSettings settings)
    : events_(std::move(events)), modes_(std::move(settings.modes)), mono_(settings.mono) {
  if (modes_.empty()) modes_.assign(AllModeNumbers().begin(), AllModeNumbers().end());
}

std::string HeadlessFrontEnd::ReadKey() {
  if (next_ == events_.size() || events_[next_].kind != ScriptEventKind::kKey) return "";
  return events_[next_++].key;
}

MouseSample HeadlessFrontEnd::ReadMouse() {
  if (next_ < events_.size() && events_[next_].kind != ScriptEventKind::kKey)
    mouse_ = Place(events_[next_++]);
  return mouse_;
}

MouseSample HeadlessFrontEnd::Place(const ScriptEvent& event) const {
  if (event.kind == ScriptEventKind::kMouse) return {event.buttons, event.x, event.y};
  // A cell click lands on the middle of the cell in the mode shown when it is played.
  if (!display_) throw std::logic_error("a <cell> click is played before the display is known");
  const int cell_width = display_->CellWidth();
  const int cell_height = display_->CellHeight();
  return {event.buttons, (event.x - 1) * cell_width + cell_width / 2,
          (event.y - 1) * cell_height + cell_height / 2};
}

void HeadlessFrontEnd::WaitForInput(int) {
  if (next_ == events_.size()) throw InputExhausted{};
}

}  // namespace zav
