// The functions a soak opens: whatever the program registers, so a newly merged screen is in
// the soak without a line changed here.

#include <deque>
#include <map>

#include "input/list_picker.h"
#include "input/main_menu.h"
#include "localsub/calculator_hooks.h"
#include "main/app.h"
#include "main/shell.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/modes.h"
#include "soak_script.h"

namespace zav::soak {
namespace {

struct MenuMove {
  int scan_code;
  const char* script;
};

constexpr MenuMove kMenuMoves[] = {
    {kScanRight, "<Right>"}, {kScanLeft, "<Left>"}, {kScanUp, "<Up>"}, {kScanDown, "<Down>"}};

// The shortest key walk from the first function (where a restart leaves the menu) to each.
std::map<int, std::vector<std::string>> MenuWalks(bool graphics) {
  const int count = static_cast<int>(MenuFunctions().size());
  std::map<int, std::vector<std::string>> walks{{1, {}}};
  for (std::deque<int> open{1}; !open.empty(); open.pop_front()) {
    const int from = open.front();
    for (const MenuMove& move : kMenuMoves) {
      const int to =
          graphics ? NextIcon(from, move.scan_code) : NextItem(from, move.scan_code, count);
      std::vector<std::string> walk = walks[from];
      walk.emplace_back(move.script);
      if (walks.emplace(to, std::move(walk)).second) open.push_back(to);
    }
  }
  return walks;
}

// A strip's edges are DesignGrid units (8 to a text column in every mode) or device pixels.
std::vector<int> StripColumns(const ProblemStrip& strip, const ModeInfo& mode) {
  std::vector<int> columns;
  const int unit = strip.device_pixels ? mode.cell_width : 8;
  int left = 0;
  for (const int right : strip.right_edges) {
    columns.push_back((left + right) / 2 / unit + 1);
    left = right + 1;
  }
  return columns;
}

}  // namespace

std::vector<MenuTarget> MenuTargets(int mode) {
  const ModeInfo& info = *FindMode(mode);
  HeadlessFrontEnd front({}, {{mode}});
  Display display(front.OfferedModes());
  App app(display, front);
  InstallCalculatorHooks(app);
  RegisterFunctionScreens(app);
  const std::map<int, std::vector<std::string>> walks = MenuWalks(info.graphics);
  std::vector<MenuTarget> targets;
  for (std::size_t n = 0; n < MenuFunctions().size(); ++n) {
    const FunctionScreen* screen = FindFunctionScreen(app, MenuFunctions()[n].code);
    if (screen == nullptr) continue;
    targets.push_back({screen->code, walks.at(static_cast<int>(n) + 1),
                       StripColumns(screen->problem_strip, info)});
  }
  return targets;
}

}  // namespace zav::soak
