// The help of the functions that gauge over balls and rolls: ball checks and dovetails.

#include "localsub/help_pages.h"

namespace zav {
namespace {

const HelpPage kBallLargestSmallest{
    .title = "Ball Check Help Item - Problem 1",
    .title_column = 20,
    .body_column = 15,
    .rows = {
        {"PURPOSE - Will find the LARGEST and SMALLEST ball diameters"},
        {"that will fit into the taper."},
        kBlankRow,
        kToFindHeader,
        kBlankRow,
        {"Angle A", "Both SC's and Height."},
        {"Upper SC dia.", "Angle A, Lower SC dia. and Height."},
        {"Lower SC dia.", "Angle A, Upper SC dia. and Height."},
        {"Height", "Angle A and both SC's."},
        {"Largest ball dia. only", "Angle A and Upper SC."},
        {"Smallest ball dia. only", "Angle A and Lower SC."},
        kBlankRow,
        {"TAPER PER FOOT"},
        kBlankRow,
        {"Two values are displayed.  The decimal value is the most"},
        {"accurate. The fraction is rounded +/- 1/32 nd of an inch."},
    }};

const HelpPage kBallLength{.title = "Ball Check Help Item - Problem 2",
                           .title_column = 20,
                           .body_column = 15,
                           .rows = {
                               {"PURPOSE - Will find LENGTH from top of balls or Angle A."},
                               kBlankRow,
                               kToFindHeader,
                               kBlankRow,
                               {"Angle A", "Length and both ball diameters."},
                               {"Length", "Angle A and both ball diameters."},
                               {"Large ball dia.", "Angle A, Small ball dia. and Length."},
                               {"Small ball dia.", "Angle A, Large ball dia. and Length."},
                               kBlankRow,
                               {"TAPER PER FOOT"},
                               kBlankRow,
                               {"Two values appear, the decimal value is always the most the"},
                               {"accurate.  The fraction is rounded to +/- 1/32 nd of an inch."},
                           }};

const HelpPage kBallSharpCorners{
    .title = "Ball Check Help Item - Problem 3",
    .title_column = 20,
    .body_column = 15,
    .rows = {
        {"PURPOSE - Will find the UPPER and LOWER SHARP CORNERS"},
        {"or can be used for BALL SUBSTITUTION problems."},
        kBlankRow,
        kToFindHeader,
        kBlankRow,
        {"Angle A", "Both ball dia.s, d1 and d2"},
        {"Large ball dia.", "Angle A, Small ball dia., d1 and d2"},
        {"Small ball dia.", "Angle A, Large ball dia., d1 and d2"},
        {"Depth d1", "Angle A, both ball dia.s, and d2"},
        {"Depth d1", "Angle A, Large ball dia., and USC"},
        {"Depth d2", "Angle A, both ball dia.s, and d1"},
        {"Upper Sharp Corner", "Any mix of Four values(**see note)"},
        {"Lower Sharp Corner", "Any mix of Three values plus Height"},
        kBlankRow,
        {"TAPER PER FOOT - Two values appear, the decimal value is the "},
        {"most accurate.  The fraction is rounded to +/- 1/32 of an inch."},
        kBlankRow,
        {"** Note: There must be a least ONE BALL DIAMETER entered."},
    }};

const HelpPage kBallDrop{.title = "Ball Check Help Item - Problem 4",
                         .title_column = 20,
                         .body_column = 15,
                         .rows = {
                             {"PURPOSE - To calculate how far a ball will drop if .001 inch"},
                             {"is removed from surface of the taper."},
                         }};

const HelpPage kMaleDovetail{.title = "Problem 1 - Male Dovetail Check",
                             .title_column = 20,
                             .body_column = 15,
                             .rows = {
                                 {"PURPOSE - Finds DIMENSION OVER ROLLS for Male Dovetails"},
                                 kBlankRow,
                                 kToFindHeader,
                                 kBlankRow,
                                 {"DOR", "Angle A, Roller Dia. and USC"},
                                 {"DOR", "Angle A, Roller Dia., Height and LSC"},
                                 {"LSC", "Angle A, Roller Dia. and DOR"},
                                 {"LSC and USC", "Angle A, Roller Dia., Height and DOR"},
                             }};

const HelpPage kFemaleDovetail{.title = "Problem 2 - Female Dovetail Check",
                               .title_column = 20,
                               .body_column = 15,
                               .rows = {
                                   {"PURPOSE - Finds DIMENSION OVER ROLLS and INTERIOR DIMENSION"},
                                   {.text = "for Female dovetails.", .column = 25},
                                   kBlankRow,
                                   kToFindHeader,
                                   kBlankRow,
                                   {"DOR and ID", "Angle A, Roller Dia. and LSC"},
                                   {"DOR and ID", "Angle A, Roller Dia., Height and USC"},
                                   {"LSC", "Angle A, Roller Dia. and DOR"},
                                   {"LSC", "Angle A, Roller Dia. and ID"},
                                   {"LSC and USC", "Angle A, Roller Dia., Height and DOR"},
                                   {"LSC and USC", "Angle A, Roller Dia., Height and ID"},
                               }};

const HelpPage kConesWithRolls{.title = "Problem 3 - Checking Cones with Rolls",
                               .title_column = 20,
                               .body_column = 15,
                               .rows = {
                                   {"PURPOSE - Finds dimensions over rolls ( DOR ) for normal and"},
                                   {.text = "and inverted cones.", .column = 25},
                                   kBlankRow,
                                   kToFindHeader,
                                   kBlankRow,
                                   {"DOR, normal cone", "Angle A, Roll dia. and USC"},
                                   {"DOR, inverted cone", "Angle A, Roll dia. and LSC"},
                                   kBlankRow,
                                   kBlankRow,
                                   {"NOTE:  Enter ONLY ONE SHARP CORNER."},
                               }};

}  // namespace

HelpTopic BallCheckHelp() {
  return {.screen_codes = {"B"},
          .top_menu_item = "Ball Check Functions",
          .menu = {"Select Ball Check Help Item", "Finds 2 balls", "2 balls no Face",
                   "2 balls with Face", "Ball Drop"},
          .direct = true,
          .pages = {kBallLargestSmallest, kBallLength, kBallSharpCorners, kBallDrop}};
}

// The dovetail help always asks which check is wanted, whatever problem is on the screen.
HelpTopic DovetailHelp() {
  return {.screen_codes = {"D"},
          .top_menu_item = "Dovetail and Cone Functions",
          .menu = {"Select Dovetail slide Help Item", "Male Dovetail Check",
                   "Female Dovetail Check", "Checking Cones with Pins"},
          .pages = {kMaleDovetail, kFemaleDovetail, kConesWithRolls}};
}

}  // namespace zav
