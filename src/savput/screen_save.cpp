#include "savput/screen_save.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "main/app.h"
#include "main/design_grid.h"

namespace zav {
namespace {

struct AreaSpec {
  int x1, y1, x2, y2;        // DesignGrid
  std::size_t buffer_bytes;  // what the overlay allocates for the image
};

// The whole screen is sized to the mode: the 640 x 350 sixteen-colour image does not fit the
// 64 KB the other areas are held to.
AreaSpec SpecOf(ScreenArea area) {
  switch (area) {
    case ScreenArea::kSketchStrip:
      return {0, 175, 639, 344, 16384 * 4};
    case ScreenArea::kCalculatorPopup:
    case ScreenArea::kErrorDialog:
    case ScreenArea::kFormulaList:
      return {0, 175, 639, 349, 16384 * 4};
    case ScreenArea::kPrintDialog:
      return {151, 195, 639, 236, 6100 * 2};
    case ScreenArea::kExitBox:
      return {294, 187, 344, 212, 700 * 2};
    case ScreenArea::kWholeScreen:
      break;
  }
  return {0, 0, 0, 0, 0};
}

std::optional<SavedArea>& SlotOf(State& state, ScreenArea area) {
  switch (area) {
    case ScreenArea::kWholeScreen:
      return state.saved_screen;
    case ScreenArea::kSketchStrip:
      return state.saved_sketch_strip;
    case ScreenArea::kCalculatorPopup:
      return state.saved_popup;
    case ScreenArea::kPrintDialog:
      return state.saved_print_dialog;
    case ScreenArea::kErrorDialog:
      return state.saved_error_dialog;
    case ScreenArea::kFormulaList:
      return state.saved_formula_list;
    case ScreenArea::kExitBox:
      break;
  }
  return state.saved_exit_box;
}

struct DeviceRect {
  int x1, y1, x2, y2;
};

DeviceRect DeviceRectOf(const App& app, ScreenArea area) {
  if (area == ScreenArea::kWholeScreen)
    return {0, 0, app.state.screen_max_x, app.state.screen_max_y};
  const AreaSpec area_spec = SpecOf(area);
  return {DeviceX(app.state, area_spec.x1), DeviceY(app.state, area_spec.y1),
          DeviceX(app.state, area_spec.x2), DeviceY(app.state, area_spec.y2)};
}

void KeepCells(const App& app, SavedArea& saved) {
  for (int row = saved.first_row; row <= saved.last_row; ++row)
    for (int column = saved.first_column; column <= saved.last_column; ++column)
      saved.cells.push_back(
          {app.display.CharacterAt(row, column), app.display.AttributeAt(row, column)});
}

// The text cells lying wholly inside a device rectangle: the screen dump and cell read-back see
// the overlay's text there, so it is put back with the pixels.
void CoverCells(const App& app, ScreenArea area, const DeviceRect& rect, SavedArea& saved) {
  if (area == ScreenArea::kWholeScreen) {
    saved.first_row = 1;
    saved.last_row = kTextRows;
    saved.first_column = 1;
    saved.last_column = kTextColumns;
  } else {
    const int width = app.display.CellWidth(), height = app.display.CellHeight();
    saved.first_column = std::max(1, (rect.x1 + width - 1) / width + 1);
    saved.last_column = std::min(kTextColumns, (rect.x2 + 1) / width);
    saved.first_row = std::max(1, (rect.y1 + height - 1) / height + 1);
    saved.last_row = std::min(kTextRows, (rect.y2 + 1) / height);
  }
  KeepCells(app, saved);
}

// Cells go back first and the pixels over them, so that graphics under the text come back too.
void PutCellsBack(App& app, const SavedArea& saved) {
  Display& display = app.display;
  const int row = display.CursorRow(), column = display.CursorColumn();
  const int foreground = display.Foreground(), background = display.Background();
  auto cell = saved.cells.begin();
  for (int r = saved.first_row; r <= saved.last_row; ++r) {
    for (int c = saved.first_column; c <= saved.last_column; ++c, ++cell) {
      display.SetColour(cell->attribute & 0x0F, cell->attribute >> 4);
      display.MoveCursor(r, c);
      display.PrintText(std::string(1, static_cast<char>(cell->code)));
    }
  }
  display.SetColour(foreground, background);
  display.MoveCursor(row, column);
}

}  // namespace

void SaveArea(App& app, ScreenArea area) {
  const DeviceRect rect = DeviceRectOf(app, area);
  SavedArea saved;
  saved.device_x = rect.x1;
  saved.device_y = rect.y1;
  saved.image.capacity_bytes = area == ScreenArea::kWholeScreen
                                   ? app.display.ImageBytes(rect.x2 + 1, rect.y2 + 1)
                                   : SpecOf(area).buffer_bytes;
  app.display.SaveImage(rect.x1, rect.y1, rect.x2, rect.y2, saved.image);
  CoverCells(app, area, rect, saved);
  SlotOf(app.state, area) = std::move(saved);
}

void SaveTextArea(App& app, ScreenArea area, int first_row, int last_row, int first_column,
                  int last_column) {
  SavedArea saved;
  saved.first_row = first_row;
  saved.last_row = last_row;
  saved.first_column = first_column;
  saved.last_column = last_column;
  KeepCells(app, saved);
  SlotOf(app.state, area) = std::move(saved);
}

void RestoreArea(App& app, ScreenArea area) {
  std::optional<SavedArea>& slot = SlotOf(app.state, area);
  if (!slot) return;
  PutCellsBack(app, *slot);
  app.display.PutImage(slot->device_x, slot->device_y, slot->image);
  slot.reset();
}

SavedArea SaveRows(App& app, int first_row, int last_row) {
  Display& display = app.display;
  SavedArea saved;
  saved.first_row = first_row;
  saved.last_row = last_row;
  saved.first_column = 1;
  saved.last_column = kTextColumns;
  const int height = display.CellHeight();
  const int width = app.state.screen_max_x + 1;
  saved.device_y = (first_row - 1) * height;
  saved.image.capacity_bytes = display.ImageBytes(width, (last_row - first_row + 1) * height);
  display.SaveImage(0, saved.device_y, width - 1, last_row * height - 1, saved.image);
  KeepCells(app, saved);
  return saved;
}

void RestoreRows(App& app, const SavedArea& saved) {
  PutCellsBack(app, saved);
  app.display.PutImage(saved.device_x, saved.device_y, saved.image);
}

void SaveScreen(App& app) {
  SaveArea(app, ScreenArea::kWholeScreen);
  app.display.ClearScreen();
}

void RestoreScreen(App& app) {
  RestoreArea(app, ScreenArea::kWholeScreen);
}

void SketchStripSave(App& app, int flag) {
  if (!Graphics(app.state)) return;
  if (flag == 0)
    SaveArea(app, ScreenArea::kSketchStrip);
  else
    RestoreArea(app, ScreenArea::kSketchStrip);
}

}  // namespace zav
