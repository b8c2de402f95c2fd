#include "main/colour_roles.h"

#include <optional>

#include "main/app.h"

namespace zav {
namespace {

enum class Role { kNormal, kSketch, kResult, kAccent };

struct RoleColours {
  int normal, sketch, result, accent;
};

std::optional<RoleColours> RolesFor(int display_mode, int solution_shown) {
  switch (display_mode) {
    case 0:
      return RoleColours{15, 7, 14, 1};
    case 8:
      return RoleColours{15, 7, 14, 0};
    case 7:
    case 9:
      return RoleColours{3, 1, 2, 0};
    // The monochrome graphics card shows a solution's labels at normal intensity so that the
    // intense results stand out from them.
    case 10:
      return RoleColours{solution_shown == 1 ? 1 : 3, 1, 3, 0};
    case 20:
      return RoleColours{11, 11, 2, 2};
    default:
      return std::nullopt;
  }
}

void SetRole(App& app, Role role) {
  const auto roles = RolesFor(app.state.display_mode, app.state.solution_shown);
  if (!roles) return;
  switch (role) {
    case Role::kNormal:
      app.display.SetColour(roles->normal);
      break;
    case Role::kSketch:
      app.display.SetColour(roles->sketch);
      break;
    case Role::kResult:
      app.display.SetColour(roles->result);
      break;
    case Role::kAccent:
      app.display.SetColour(roles->accent);
      break;
  }
}

}  // namespace

void NormalColour(App& app) {
  SetRole(app, Role::kNormal);
}
void SketchColour(App& app) {
  SetRole(app, Role::kSketch);
}
void ResultColour(App& app) {
  SetRole(app, Role::kResult);
}
void AccentColour(App& app) {
  SetRole(app, Role::kAccent);
}

}  // namespace zav
