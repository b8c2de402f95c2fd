#pragma once
// The chords screen as layout strings: its title and menu, the chord form, the two sketches of
// the chord and the sketch labels of each field. Data only; chord_screen draws them.

#include <array>
#include <string_view>

#include "chrd/chord_solver.h"
#include "chrd/chords_drawing.h"

namespace zav {

// The strings stay whole, one to a line, as they are laid out.
// clang-format off
inline constexpr std::string_view kChordsTitleText = "1022536CHORDS and COMPOUND ANGLES FUNCTIONS";
inline constexpr std::string_view kChordsMenuTitle = "Select CHORD or COMPOUND ANGLE";
inline constexpr std::array<std::string_view, 2> kChordsMenuEntries = {"Chords", "Compound Angle"};

// The circle with its chord, height and arc, and beside it the tangent construction of D and E,
// in the order they are drawn.
inline constexpr std::array<SketchItem, 11> kChordSketch = {{
    {SketchKind::kText, "2172401h161910Arc Length"},
    {SketchKind::kCircle, "1179314093-054-126.99"},
    {SketchKind::kLine, "1124239234239"},
    {SketchKind::kCircle, "1179314025-054-1261.0"},
    {SketchKind::kLine, "7179314189318234239244243234236234199124236124199185316240243128202230202179222179239"},
    {SketchKind::kText, "3222301A152105Chord202806Radius"},
    {SketchKind::kText, "1164901A"},
    {SketchKind::kCircle, "3379200124-270-307.75379200035270307.79420293045000035.75"},
    {SketchKind::kLine, "9320200376200320294500294350275376275382275450275405300505250379296379326417296417326322203322290363278363290"},
    {SketchKind::kLine, "1382314414314"},
    {SketchKind::kText, "4215701A184106Radius214601E235001D"},
}};

inline constexpr std::string_view kChordFormText = "7022514CHORD FUNCTION070713Angle A    = 080713Radius     = 090713Height     = 100713Chord      = 110713Arc Length = 050719Enter any TWO parts";

inline constexpr int kChordValueColumn = 20;

struct ChordField {
  ChordPart part;
  int row;
  std::string_view labels;  // the LabelList lit while the field is typed
};

// In the order they are typed.
inline constexpr std::array<ChordField, kChordPartCount> kChordFields = {{
    {ChordPart::kAngle, 7, "042223hp01A1649hp01A2157hp01A0620ll3792003992200720"},
    {ChordPart::kRadius, 8, "022028hp06Radius1841hp06Radius0820"},
    {ChordPart::kHeight, 9, "011724hp01h0920"},
    {ChordPart::kChord, 10, "011521hp05Chord1020"},
    {ChordPart::kArcLength, 11, "021619hp10Arc Length1120hc179314093055125.991120"},
}};

// clang-format on

}  // namespace zav
