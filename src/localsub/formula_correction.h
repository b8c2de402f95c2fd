#pragma once
// The formula editor's correction mode: the faulty formula (ResultText) edited in the field at
// (FieldRow, FieldColumn), the corrected one left in EntryText and ResultText. The library's
// formula editor reaches the same editing when RetryFlag is set, and shares the splitting of an
// edited "name = formula" line.

#include <string>

namespace zav {

struct App;

void EditFormulaCorrection(App& app);

struct FormulaEntry {
  std::string name;     // before the last "=", trailing blanks removed
  std::string formula;  // after it, leading blanks kept
};

// An emptied entry ("32000") has neither; an entry without "=" is all formula.
FormulaEntry SplitFormulaEntry(const std::string& entry);

}  // namespace zav
