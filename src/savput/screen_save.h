#pragma once
// Overlays give the screen back as they found it: the covered rectangle is saved before the
// overlay is drawn and put back afterwards. A saved area exists only between the save and its
// restore.

#include "main/state.h"

namespace zav {

struct App;

enum class ScreenArea {
  kWholeScreen,      // help screens on a display without a second page
  kSketchStrip,      // function problem menus drawn over the sketches
  kCalculatorPopup,  // F5
  kPrintDialog,      // F7
  kExitBox,          // F6
  kErrorDialog,      // a formula's error box, which may open over the F5 pop-up
  kFormulaList,      // F2 to F4 on the calculator, which may open over the F5 pop-up
};

void SaveArea(App& app, ScreenArea area);
// On a text-only display an overlay covers cells, not pixels: keeps the cells of rows
// first_row..last_row, columns first_column..last_column as the area.
void SaveTextArea(App& app, ScreenArea area, int first_row, int last_row, int first_column,
                  int last_column);
// Puts the area back and frees it; nothing when it was not saved.
void RestoreArea(App& app, ScreenArea area);

// Whole text rows, pixels and cells, kept by the caller rather than in a slot: for a prompt
// that borrows a row of whatever screen is beneath it, and may be asked again inside itself.
SavedArea SaveRows(App& app, int first_row, int last_row);
void RestoreRows(App& app, const SavedArea& saved);

// The whole screen, for help: saved and cleared, and given back.
void SaveScreen(App& app);
void RestoreScreen(App& app);

// flag 0 saves the sketch strip, any other value puts it back. Graphics displays only.
void SketchStripSave(App& app, int flag);

}  // namespace zav
