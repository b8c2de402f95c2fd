#include "ball/ball_layout.h"

#include "ball/ball_solver.h"

namespace zav {
namespace {

template <typename Name>
constexpr int PartIndex(Name name) {
  return static_cast<int>(name);
}

constexpr std::string_view kLegendTitle = "      Legend";
constexpr std::string_view kLegendAngle = " A = Angle A";
constexpr std::string_view kLegendCorner = "SC = Sharp Corner";
constexpr std::string_view kLegendHeight = " H = Height";

// --- Problem 1, Smallest & Largest Balls -----------------------------------------------------
constexpr std::array<std::string_view, 1> kTaperBallsCleared = {"230100639334"};
constexpr std::array<std::string_view, 4> kTaperBallsLegend = {kLegendTitle, kLegendAngle,
                                                               kLegendCorner, kLegendHeight};
constexpr std::array<BallField, 4> kTaperBallsFields = {{
    {PartIndex(TaperBallsPart::kAngle), 6, 24, true, "011915hp01A0624"},
    {PartIndex(TaperBallsPart::kUpperSc), 7, 24, false, "021504hp05Upper1605hp02SC0724"},
    {PartIndex(TaperBallsPart::kLowerSc), 8, 24, false, "022204hp05Lower2305hp02SC0824"},
    {PartIndex(TaperBallsPart::kHeight), 9, 24, false, "011920hp01H0924"},
}};
// A taper in section with its two balls, the large one at the upper corners and the small
// one at the lower, dimensioned by the corners and the height.
constexpr std::array<SketchStep, 7> kTaperBallsSketch = {{
    {SketchStepKind::kText, "2220405Lower230502SC"},
    {SketchStepKind::kLines,
     "6084216100296072216084216072296100296144216128296159216144216159296128296"},
    {SketchStepKind::kCircles, "3114220028000360.75114293013000360.751142730270451351.0"},
    {SketchStepKind::kFill, "", 114, 220},
    {SketchStepKind::kFill, "", 114, 293},
    {SketchStepKind::kLines,
     "9084213084198144213144198074203084203144203154203100299100314128299128314075303100303128"
     "303138303154219154293"},
    {SketchStepKind::kText,
     "7141109Problem 1150405Upper160502SC231305Finds2412072 Balls191501A192001H"},
}};

// --- Problem 2, Length TOP to TOP -------------------------------------------------------------
constexpr std::array<std::string_view, 2> kTopToTopCleared = {"001100230334", "380100639334"};
constexpr std::array<std::string_view, 3> kTopToTopLegend = {kLegendTitle, kLegendAngle,
                                                             " L = Length"};
constexpr std::array<BallField, 4> kTopToTopFields = {{
    {PartIndex(TopToTopPart::kAngle), 6, 23, true, "012132hp01A0623"},
    {PartIndex(TopToTopPart::kLargeBall), 7, 23, false, "010723hc274228026000360.750723"},
    {PartIndex(TopToTopPart::kSmallBall), 8, 23, false, "010823hc274263014000360.750823"},
    {PartIndex(TopToTopPart::kLength), 9, 23, false, "011740hp01L0923"},
}};
constexpr std::array<SketchStep, 5> kTopToTopSketch = {{
    {SketchStepKind::kLines, "5244216268296304216280296285208320208285252320252315211315248"},
    {SketchStepKind::kCircles, "3274228026000360.75274263014000360.752742960150551201.0"},
    {SketchStepKind::kFill, "", 274, 261},
    {SketchStepKind::kFill, "", 274, 228},
    {SketchStepKind::kText, "5174001L143109Problem 22331072 Balls243107no Face213201A"},
}};

// --- Problem 3, Upper & Lower SC --------------------------------------------------------------
constexpr std::array<std::string_view, 2> kSharpCornersCleared = {"001100375334", "550100639334"};
constexpr std::array<std::string_view, 12> kSharpCornersLegend = {
    kLegendTitle,         kLegendAngle,         kLegendCorner,
    kLegendHeight,        "d1 = Top of large",  "     ball to Face.",
    "d2 = Top of small",  "     ball to Face.", "",
    "** Balls below the", "** face require a",  "** negative number"};
constexpr std::array<BallField, 7> kSharpCornersFields = {{
    {PartIndex(SharpCornersPart::kAngle), 5, 23, true, "012153hp01A0523"},
    {PartIndex(SharpCornersPart::kLargeBall), 6, 23, false, "010623hc434217028000360.750623"},
    {PartIndex(SharpCornersPart::kSmallBall), 7, 23, false, "010723hc434266013000360.750723"},
    {PartIndex(SharpCornersPart::kDepthD1), 8, 23, false, "021549hp02d11549ll3801964051960823"},
    {PartIndex(SharpCornersPart::kDepthD2), 9, 23, false, "011749hp02d20923"},
    {PartIndex(SharpCornersPart::kHeight), 10, 23, false, "011960hp01H1023"},
    {PartIndex(SharpCornersPart::kUpperSc), 11, 23, false, ""},
}};
constexpr std::array<SketchStep, 11> kSharpCornersSketch = {{
    {SketchStepKind::kText, "1145109Problem 3"},
    {SketchStepKind::kLines, "1392196392213"},
    {SketchStepKind::kText, "1154902d1"},
    {SketchStepKind::kLines, "1390219390253"},
    {SketchStepKind::kText, "1174902d2"},
    {SketchStepKind::kLines,
     "6404216428296380216404216380296428296464216440296464216479216479296440296"},
    {SketchStepKind::kCircles, "3434217028000360.75434266013000360.754342960150551201.0"},
    {SketchStepKind::kFill, "", 434, 266},
    {SketchStepKind::kFill, "", 434, 217},
    {SketchStepKind::kLines, "4420196380196196420196395380256429256476219476293"},
    {SketchStepKind::kText, "4215301A196001H2353072 Balls245209with Face"},
}};

// --- Problem 4, Ball Drop Rate ----------------------------------------------------------------
constexpr std::array<std::string_view, 1> kBallDropCleared = {"001100550334"};
constexpr std::array<std::string_view, 2> kBallDropLegend = {kLegendTitle, kLegendAngle};
constexpr std::array<BallField, 1> kBallDropFields = {{
    {PartIndex(BallDropPart::kAngle), 5, 22, true, "012175hp01A0522"},
}};
// The one label, at row 5, column 5.
constexpr std::string_view kBallDropForm = "1050532       Angle A =                ";
constexpr std::array<SketchStep, 9> kBallDropSketch = {{
    {SketchStepKind::kLines,
     "9564216588296624216600296566216578256623213610256566216576216576216582213582213624213578"
     "256610256594210594280"},
    {SketchStepKind::kLines,
     "9586200586213602200602213586200602200564216559216559216559296559296588296624216629216629"
     "216629296629296600296"},
    {SketchStepKind::kFill, "", 589, 205},
    {SketchStepKind::kFill, "", 589, 218},
    {SketchStepKind::kFill, "", 598, 218},
    {SketchStepKind::kFill, "", 562, 218},
    {SketchStepKind::kFill, "", 626, 218},
    {SketchStepKind::kCircles, "15942960200601201.0"},
    {SketchStepKind::kText, "4147109Problem 4237404Drop247404Rate217501A"},
}};

constexpr std::array<BallProblemLayout, kBallProblemCount> kLayouts = {{
    {12, false, kTaperBallsCleared, kTaperBallsLegend,
     "4474000635000474000474059474059635059635000635059", 50,
     "5040521Enter any THREE parts060539Angle A         =                      070518Upper SC "
     "dia.   = 080518Lower SC dia.   = 090518Height          = ",
     kTaperBallsFields, kTaperBallsSketch},
    {10, false, kTopToTopCleared, kTopToTopLegend,
     "4474000635000474000474045474045635045635000635045", 40,
     "5040521Enter any THREE parts060535Angle A         =                  070518Large ball "
     "dia. = 080518Small ball dia. = 090518Length          = ",
     kTopToTopFields, kTopToTopSketch},
    {13, true, kSharpCornersCleared, kSharpCornersLegend,
     "4474000635000474000474171474171635171635000635171", 0,
     "7050533Angle A         =                060518Large ball dia. = 070518Small ball dia. = "
     "080518Depth d1        = 090518Depth d2        = 100518Height          = 110518Upper SC    "
     "    = ",
     kSharpCornersFields, kSharpCornersSketch},
    {7, true, kBallDropCleared, kBallDropLegend,
     "4474000635000474000474032474032635032635000635032", 0, kBallDropForm, kBallDropFields,
     kBallDropSketch},
}};

}  // namespace

const BallProblemLayout& BallLayoutOf(int problem) {
  return kLayouts[static_cast<std::size_t>(problem - 1)];
}

}  // namespace zav
