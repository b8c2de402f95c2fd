#pragma once
// The four colour roles every screen draws with. Which attribute each role is depends on the
// display mode; on the two-colour adapters the roles leave the colour as it is.

namespace zav {

struct App;

void NormalColour(App& app);
void SketchColour(App& app);
void ResultColour(App& app);
void AccentColour(App& app);

}  // namespace zav
