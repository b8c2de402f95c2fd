// The calculator: the result line's arithmetic, and the calculator and its pop-up on the
// headless front end, leaving the shared state as the interrupted screen needs it.

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_app.h"
#include "../support/temp_dir.h"
#include "../support/working_dir.h"
#include "localsub/calculator_popup.h"
#include "localsub/calculator_result.h"
#include "localsub/calculator_screen.h"
#include "main/traps.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

struct ResultCase {
  double value;
  const char* text;
};

class ResultLine : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultLine, WholePartAndSevenDigitFraction) {
  EXPECT_EQ(CalculatorResultText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ResultLine,
    testing::Values(ResultCase{2.0 / 3, " 0.6666667"}, ResultCase{12.5, " 12.5"},
                    ResultCase{0.0000123, " 0.0000123"},  // single precision writes 1.23E-05
                    ResultCase{0.000000123, " 0.000000123"},
                    ResultCase{0.00000005, " 0"},  // below a ten-millionth: the whole part alone
                    ResultCase{2.99999999, " 3"},  // the fraction rounds up and is carried
                    ResultCase{-2.99999999, "- 3"}, ResultCase{-2.5, "- 2.5"},
                    ResultCase{-0.25, "- 0.25"}, ResultCase{0, " 0"}, ResultCase{7, " 7"},
                    ResultCase{123456.789, " 123456.789"},
                    ResultCase{1234567890123.5, " 1234567890123.5"}));

class Calculator : public testing::Test {
 protected:
  void Start(const char* script, const char* screen) {
    h_ = std::make_unique<HeadlessApp>(script);
    h_->Start();
    h_->app.state.screen_code = screen;
  }
  State& state() { return h_->app.state; }

  testing_support::TempDir dir_;
  testing_support::WorkingDirectory cd_{dir_.Path()};
  std::unique_ptr<HeadlessApp> h_;
};

// Esc at the prompt ends the calculator, and the next line must take letters again.
TEST_F(Calculator, EscAtAVariablePromptLeavesWithThePromptModeOff) {
  Start("$A*2<Enter><Esc>", "F");
  BindCalculatorKeys(h_->app);
  RunCalculator(h_->app);
  EXPECT_EQ(state().variable_prompt_mode, 0);
  EXPECT_EQ(state().text_window_top, 1);
  EXPECT_EQ(state().text_window_bottom, 25);
  EXPECT_EQ(h_->display.TextWindowTop(), 1);
  EXPECT_EQ(h_->display.TextWindowBottom(), 25);
}

// The library commands wait while a variable's value is asked: started under the prompt, they
// would end it with their own Esc and hand that over as the value.
TEST_F(Calculator, LibraryKeysWaitWhileAVariableIsAsked) {
  for (const char* key : {"<F2>", "<F3>", "<F4>", "<F8>", "<F9>"}) {
    Start((std::string("$x+1<Enter>") + key + "7<Enter><Esc>").c_str(), "F");
    BindCalculatorKeys(h_->app);
    RunCalculator(h_->app);
    EXPECT_EQ(h_->Row(6), "   Result :  8") << key;
    EXPECT_TRUE(dir_.Names().empty()) << key << ": no library file touched";
  }
}

// The field half typed on the triangle screen goes on after the pop-up as it was.
TEST_F(Calculator, ThePopupGivesTheInterruptedFieldBack) {
  Start("2*3<Enter><Esc>", "A");
  State& s = state();
  s.editor_buffer = "12";
  s.entry_text = "7";
  s.field_row = 5;
  s.field_column = 17;
  s.current_layout = "011915hp01A0524";
  s.current_value = 0.5;
  CalculatorPopup(h_->app);
  EXPECT_EQ(s.screen_code, "A");
  EXPECT_EQ(s.editor_buffer, "12");
  EXPECT_EQ(s.entry_text, "7");
  EXPECT_EQ(s.field_row, 5);
  EXPECT_EQ(s.field_column, 17);
  EXPECT_EQ(s.current_layout, "011915hp01A0524");
  EXPECT_EQ(s.current_value, 0.5);
  EXPECT_EQ(s.queued_key, "");
  EXPECT_FALSE(s.traps.library_keys);
  EXPECT_TRUE(s.traps.esc[0]);
  EXPECT_EQ(h_->Row(5), "                12");
  EXPECT_EQ(h_->display.CursorRow(), 5);
  EXPECT_EQ(h_->display.CursorColumn(), 17);
}

TEST_F(Calculator, ThePopupDoesNothingOnTheCalculator) {
  Start("", "F");
  state().editor_buffer = "2/";
  CalculatorPopup(h_->app);
  EXPECT_EQ(state().screen_code, "F");
  EXPECT_EQ(state().editor_buffer, "2/");
}

}  // namespace
}  // namespace zav
