// What the evaluator asks of its screen: variables and named angles, the step listing, the
// progress line, and the correction loop that starts again on the corrected formula.

#include <gtest/gtest.h>

#include <cmath>

#include "fake_evaluator_host.h"
#include "localsub/evaluator.h"
#include "platform/numbers.h"

namespace zav {
namespace {

using Texts = std::vector<std::string>;

TEST(EvaluatorVariables, AskEachNameOnceAndTakeTheTypedValue) {
  FakeEvaluatorHost host;
  host.variables = {{"$A", "1"}, {"$B ", "2"}};
  EXPECT_EQ(Evaluate("$A*2+$B", {}, host).text, " 4");
  EXPECT_EQ(host.asked, (Texts{"!$A", "$B "}));  // the last name keeps the appended blank

  FakeEvaluatorHost shared;
  shared.variables = {{"$A", "2"}};
  EXPECT_EQ(Evaluate("$A+$AB", {}, shared).text, " 4");
  EXPECT_EQ(shared.asked, Texts{"!$A"});
}

TEST(EvaluatorVariables, KeepBlanksInTheName) {
  FakeEvaluatorHost host;
  host.variables = {{"$SIDE A", "4"}};
  EXPECT_EQ(Evaluate("$SIDE A*2", {}, host).text, " 8");
}

TEST(EvaluatorVariables, AreRefusedWhereTheHostTakesNone) {
  FakeEvaluatorHost host;
  host.variables_allowed = false;
  const EvalResult result = Evaluate("$A*2", {}, host);
  EXPECT_EQ(result.end, EvalEnd::kVariablesRefused);
  EXPECT_EQ(result.text, "");
  EXPECT_TRUE(host.asked.empty());
}

TEST(EvaluatorPrompts, EndWithTheEscapeCharacterOnEsc) {
  for (const char* formula : {"$A*2", "sin A1", "[A1]"}) {
    FakeEvaluatorHost host;  // types nothing: every prompt is left with Esc
    const EvalResult result = Evaluate(formula, {}, host);
    EXPECT_EQ(result.end, EvalEnd::kEscape) << formula;
    EXPECT_EQ(result.text, "\x1b") << formula;
    EXPECT_EQ(host.asked.size(), 1u) << formula;
  }
}

TEST(EvaluatorNamedAngles, AreAskedForAsArgumentOrInBrackets) {
  FakeEvaluatorHost host;
  host.angles = {{"A1", "30"}, {"B", "30.30"}};
  EXPECT_NEAR(LeadingNumber(Evaluate("sin A1", {}, host).text), 0.5, 1e-9);
  EXPECT_NEAR(LeadingNumber(Evaluate("2*sin(A1)", {}, host).text), 1, 1e-9);
  const EvalResult bracket = Evaluate("[B]", {}, host);  // read in the entry mode: 30 deg 30 min
  EXPECT_NEAR(LeadingNumber(bracket.text), 30.5 * 3.141592654 / 180, 1e-15);
  EXPECT_TRUE(bracket.angle_result);
  EXPECT_EQ(host.asked, (Texts{"A1", "A1", "B"}));
}

TEST(EvaluatorTrace, ListsEachStepInTheOrderApplied) {
  struct Case {
    const char* formula;
    Texts steps;
  };
  const Case cases[] = {
      {"2+3*4", {" 3 * 4 ", " 2 + 12 "}},
      {"8/2/4", {" 8 / 2 ", " 4 / 4 "}},
      {"2^3^2", {" 3 ^ 2 ", " 2 ^ 9 "}},
      {"-sin30*2", {" -sin 30 ", "-.5000000000592083 * 2 "}},
      {"(1+2)*SQR16", {" 1 + 2 ", " sqr 16 ", " 3 * 4 "}},
      {"12.5", {}},
  };
  for (const Case& c : cases) {
    FakeEvaluatorHost host;
    Evaluate(c.formula, {}, host);
    EXPECT_EQ(host.steps, c.steps) << c.formula;
  }
}

TEST(EvaluatorProgress, ShowsTheTokensOnceSignsAreSettled) {
  FakeEvaluatorHost host;
  host.variables = {{"$A ", "7"}};
  Evaluate("2*( 3+-4)-pi+$A", {}, host);
  EXPECT_EQ(host.progress, Texts{"2 * ( 3 + -4 ) - 3.141592654 + 7 "});
}

TEST(EvaluatorCorrection, StartsAgainOnTheCorrectedFormula) {
  FakeEvaluatorHost host;
  host.variables = {{"$A", "3"}};
  host.corrections = {"$A+", "$A+2"};
  const EvalResult result = Evaluate("$A+*2", {}, host);
  EXPECT_EQ(result.text, " 5");
  EXPECT_EQ(host.messages, (Texts{"Math operator out of sequence", "Math operator missing"}));
  EXPECT_EQ(host.formulas, (Texts{"$A+*2", "$A+"}));
  EXPECT_EQ(host.asked, (Texts{"!$A", "!$A", "!$A"}));  // asked again at every start
  EXPECT_EQ(host.progress.size(), 3u);
}

TEST(EvaluatorCorrection, EndsLikeEscWhenTheHostGivesUp) {
  FakeEvaluatorHost host;
  const EvalResult result = Evaluate("4/0", {}, host);
  EXPECT_EQ(result.end, EvalEnd::kAbandoned);
  EXPECT_EQ(result.text, "\x1b");
  EXPECT_EQ(host.messages, Texts{"Can not DIVIDE BY ZERO"});
}

TEST(EvaluatorFlags, TellComputedValuesAndAngles) {
  struct Case {
    const char* formula;
    bool computed;
    bool angle_result;
  };
  const Case cases[] = {
      {"2*3", true, false},     {"12.5", false, false},       {"pi", true, false},
      {"(2+3)", true, false},   {"[30]*2", true, true},       {"[30]", true, true},
      {"sin[30]", true, false}, {"sin[30]*[30]", true, true}, {"asin(sin[30])", true, false},
  };
  for (const Case& c : cases) {
    FakeEvaluatorHost host;
    const EvalResult result = Evaluate(c.formula, {}, host);
    EXPECT_EQ(result.computed, c.computed) << c.formula;
    EXPECT_EQ(result.angle_result, c.angle_result) << c.formula;
  }
}

}  // namespace
}  // namespace zav
