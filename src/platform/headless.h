#pragma once
// The front end for scripted runs and tests: input comes from a parsed key script, presenting
// only remembers the display, and running out of script ends the run.

#include <cstddef>
#include <vector>

#include "platform/frontend.h"
#include "platform/script.h"

namespace zav {

struct HeadlessSettings {
  std::vector<int> modes;  // empty: every mode of the adapter table
  bool mono = false;
};

class HeadlessFrontEnd : public FrontEnd {
 public:
  explicit HeadlessFrontEnd(std::vector<ScriptEvent> events, HeadlessSettings settings = {});

  std::vector<int> OfferedModes() const override { return modes_; }
  bool MonoAdapter() const override { return mono_; }

  // Pops the next event if it is a key; a mouse event next in line blocks keys behind it.
  std::string ReadKey() override;
  // Pops the next event if it is a mouse event, so a click shows as a press on one poll and a
  // release on a later one.
  MouseSample ReadMouse() override;
  void SetPointerVisible(bool visible) override { pointer_visible_ = visible; }
  bool PointerVisible() const { return pointer_visible_; }

  void Present(const Display& display) override { display_ = &display; }
  // Needed before the first Present to place <cell> clicks in the current mode's cells.
  void SetDisplay(const Display& display) { display_ = &display; }
  // Returns at once while script is left; throws InputExhausted when it is used up.
  void WaitForInput(int timeout_ms) override;

  std::size_t EventsLeft() const { return events_.size() - next_; }

 private:
  MouseSample Place(const ScriptEvent& event) const;

  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;  // an index rather than erasing the front keeps long scripts linear
  std::vector<int> modes_;
  bool mono_;
  bool pointer_visible_ = false;
  MouseSample mouse_;
  const Display* display_ = nullptr;
};

}  // namespace zav
