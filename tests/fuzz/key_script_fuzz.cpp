// libFuzzer target for the key-script reader. Whatever a script holds, reading it ends in events
// or a ScriptError naming a line of it; every event is one the front end can play (a key text,
// a pixel inside the largest mode, a cell on the page), and the events written back as a script
// read as the same events.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/charset.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/script.h"

namespace zav {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

struct ScanName {
  int scan;
  const char* name;
};

constexpr ScanName kScanNames[] = {{kScanIns, "Ins"},   {kScanDel, "Del"},     {kScanHome, "Home"},
                                   {kScanEnd, "End"},   {kScanUp, "Up"},       {kScanDown, "Down"},
                                   {kScanLeft, "Left"}, {kScanRight, "Right"}, {kScanPgUp, "PgUp"},
                                   {kScanPgDn, "PgDn"}};

std::string KeyWritten(const std::string& key) {
  if (IsExtended(key)) {
    const int scan = ScanOf(key);
    if (scan >= kScanF1 && scan <= kScanF10) return "<F" + std::to_string(scan - kScanF1 + 1) + ">";
    for (const ScanName& named : kScanNames)
      if (named.scan == scan) return std::string("<") + named.name + ">";
    std::abort();  // the reader made an extended key it has no name for
  }
  Require(key.size() == 1);
  const auto code = static_cast<unsigned char>(key[0]);
  if (code == '<') return "<lt>";
  if (code == '\r') return "<Enter>";
  Require(code != '\n');
  if (code < 0x80) return key;
  std::string text;
  AppendUtf8(text, CodeToUnicode(code));
  return text;
}

void RequirePlayable(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEventKind::kKey:
      Require(!event.key.empty());
      return;
    case ScriptEventKind::kMouse:
      Require(event.x >= 0 && event.x <= 719 && event.y >= 0 && event.y <= 399);
      break;
    case ScriptEventKind::kCell:
      Require(event.x >= 1 && event.x <= kTextColumns && event.y >= 1 && event.y <= kTextRows);
      break;
  }
  Require(event.buttons == 0 || event.buttons == 1 || event.buttons == 2);
}

// A click is written once for its press and its release.
std::string ScriptOf(const std::vector<ScriptEvent>& events) {
  std::string script;
  for (std::size_t n = 0; n < events.size(); ++n) {
    const ScriptEvent& event = events[n];
    if (event.kind == ScriptEventKind::kKey) {
      script += KeyWritten(event.key);
      continue;
    }
    Require(n + 1 < events.size() && events[n + 1].buttons == 0 && event.buttons != 0);
    const bool cell = event.kind == ScriptEventKind::kCell;
    script += cell ? "<cell " + std::to_string(event.y) + " " + std::to_string(event.x) + ">"
                   : std::string(event.buttons == 2 ? "<rclick " : "<click ") +
                         std::to_string(event.x) + " " + std::to_string(event.y) + ">";
    ++n;
  }
  return script;
}

void FuzzScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  try {
    events = ParseScript(text);
  } catch (const ScriptError& error) {
    Require(error.Line() >= 1 && std::string_view(error.what()).size() > 0);
    return;
  }
  for (const ScriptEvent& event : events) RequirePlayable(event);
  // A script written back starts with its first key: a "#" there would make it a comment.
  if (!events.empty() && events[0].key == "#") return;
  Require(ParseScript(ScriptOf(events)) == events);
}

}  // namespace
}  // namespace zav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zav::FuzzScript(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
