#pragma once
// The compound-angle screen as layout strings: the five sketches side by side on the strip, the
// problem menus, the form and each problem's windows and field labels. Data only.

#include <array>
#include <span>
#include <string_view>

#include "chrd/chords_drawing.h"

namespace zav {

// The strings stay whole, one to a line, as they are laid out.
// clang-format off
inline constexpr std::string_view kCompoundTitle = "COMPOUND ANGLES FUNCTION";
inline constexpr int kCompoundTitleRow = 2;
inline constexpr int kCompoundTitleColumn = 25;
inline constexpr std::string_view kCompoundMenuTitle = "Select Compound Angle Problem";
inline constexpr std::string_view kCompoundMenuEntry = "Problem ";
inline constexpr std::string_view kCompoundTextMenuTitle =
    "Select Compound Angle Type - SEE MANUAL FOR GRAPHICS";
inline constexpr std::string_view kCompoundTextMenuEntry = "Compound Angle Type ";

inline constexpr std::string_view kCompoundFormText =
    "3050710Angle A = 060710Angle B = 070710Angle C = ";
inline constexpr std::string_view kCompoundAngleRText = "1080710Angle R = ";

// The tile the sketches' faces are hatched with: four rows of four bytes, one per colour plane
// (51, 51, 255, 0 / 102, 102, 255, 0 / 204, 204, 255, 0 / 153, 153, 255, 0).
inline constexpr std::string_view kCompoundFillTile{
    "\x33\x33\xFF\x00\x66\x66\xFF\x00\xCC\xCC\xFF\x00\x99\x99\xFF\x00", 16};


inline constexpr std::array<SketchItem, 6> kCompoundSketch1 = {{
    {SketchKind::kLine, "9050236090216090216090256090256050236090280080265080265040275040275090280090285050285050285050315050315090315"},
    {SketchKind::kTileFill, "", 70, 270},
    {SketchKind::kLine, "1090315090285"},
    {SketchKind::kLine, "5090261090285AA050236050285AA050236090236AA090285050295AA040275050295"},
    {SketchKind::kCircle, "3050236025320000.60030275035340035.60090285030180200.60"},
    {SketchKind::kText, "8150509Problem 1170601y171301y181101A211301x220601x221001B190701C"},
}};
inline constexpr std::array<SketchItem, 6> kCompoundSketch2 = {{
    {SketchKind::kLine, "9130236170216170216170256170256130236170280160265160265120275120275170280170285130285130285158315158315170315"},
    {SketchKind::kLine, "1170315170285"},
    {SketchKind::kTileFill, "", 150, 270},
    {SketchKind::kLine, "5170261170285AA130236130315AA130236170236AA170285130295AA120275130285"},
    {SketchKind::kCircle, "3130236025320000.60110275035340035.60170285030180200.60"},
    {SketchKind::kText, "8151509Problem 2171601y172301y182101A212301x221601x222001B191701C"},
}};
inline constexpr std::array<SketchItem, 6> kCompoundSketch3 = {{
    {SketchKind::kText, "7153009Problem 3173601x213201x192601B172901C223401A203501R"},
    {SketchKind::kLine, "9194242210242194242194279194279220279220279210242260242310242310242310279310279260279260279260242244232255235"},
    {SketchKind::kLine, "7244233225270225270249277255236249277260288260308260308310308310308310300310300260288"},
    {SketchKind::kLine, "7232272260279AA255235279242AA279242260279AA260279260290AA310279310300AA210242260242AA210279260279AA"},
    {SketchKind::kTileFill, "", 245, 250},
    {SketchKind::kCircle, "4248222025230310.75204255015230310.79285300010120270.75260279030000065.75"},
}};
inline constexpr std::array<SketchItem, 7> kCompoundSketch4 = {{
    {SketchKind::kText, "7154509Problem 4194401B174801C225201A215301x175801x205501R"},
    {SketchKind::kLine, "9341242349242341242341279341279359279359279359267404242454242454242454279454279404279404279404242359266349242"},
    {SketchKind::kLine, "8403217366254404295404308404295424295404308454308454308454302454302424295404270426270426270426279"},
    {SketchKind::kLine, "4413221394252394252384262384262366254403217413221"},
    {SketchKind::kLine, "9404279404295AA454279454300AA354242385242AA396242404242AA354279404279AA454242426270426270417279AA415279366254AA403216454242AA"},
    {SketchKind::kTileFill, "", 405, 223},
    {SketchKind::kCircle, "4408213030210280.75350255015235305.79435301010135245.75417279030000047.75"},
}};
inline constexpr std::array<SketchItem, 8> kCompoundSketch5 = {{
    {SketchKind::kText, "7166601x197501x187201R156509Problem 5206401C177501B226801A"},
    {SketchKind::kLine, "9530226577250AA553220553320AA558310542294AA555237492300AA530226466290CC577250514313CC524303476279514313466289514313525303"},
    {SketchKind::kLine, "4466289476279500271500321AA492288492302508296508310"},
    {SketchKind::kTileFill, "", 490, 295},
    {SketchKind::kTileFill, "", 510, 298},
    {SketchKind::kLine, "9582250582305AA525250525305AA525305582305582305582315525315582315525305525315525226582226582226582250582250525250"},
    {SketchKind::kLine, "9525226525250582226620226335822506202503358223863523833626241601228AA620226630226630226630250630250620250620250620226"},
    {SketchKind::kCircle, "4500290014050090.75553303010090130.756092380081101801.05552370092703201.0"},
}};

// Left to right on the strip, problem 1 first.
inline constexpr std::array<std::span<const SketchItem>, 5> kCompoundSketches = {
    kCompoundSketch1, kCompoundSketch2, kCompoundSketch3, kCompoundSketch4, kCompoundSketch5};

inline constexpr int kCompoundValueColumn = 17;

// A problem's part of the screen: the windows of the strip erased to leave its own sketch, and
// the LabelLists of its fields A, B, C and R (empty when the problem has no R).
struct CompoundProblemLayout {
  std::array<std::string_view, 2> erased_windows;
  std::array<std::string_view, 4> field_labels;
};

inline constexpr std::array<CompoundProblemLayout, 5> kCompoundProblemLayouts = {{
    {{"105175639334", ""}, {"011811hp01A0517", "012210hp01B0617", "011907hp01C0717", ""}},
    {{"000175105334", "194175639334"},
     {"011821hp01A0517", "012220hp01B0617", "011917hp01C0717", ""}},
    {{"000175193334", "315175639334"},
     {"012234hp01A0517", "011926hp01B0617", "011729hp01C0717",
      "022035hp01R0817ll2652792802790817"}},
    {{"000175315334", "465175639334"},
     {"022252hp01A0517ll4052954242950517", "011944hp01B0617", "011748hp01C0717",
      "022055hp01R0817ll4302794542790817"}},
    {{"000175465334", ""},
     {"022268hp01A0517ll5353055543050517", "011775hp01B0617", "012064hp01C0717",
      "021872hp01R0817ll5642505942500817"}},
}};

// clang-format on

}  // namespace zav
