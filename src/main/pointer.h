#pragma once
// The mouse pointer: shown while WaitKey waits, hidden whenever the screen is drawn on.

namespace zav {

struct App;

void ShowPointer(App& app);
void HidePointer(App& app);  // a second hide does nothing

}  // namespace zav
