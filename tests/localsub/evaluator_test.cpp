// The formula language as tables of {formula, expected}: values, texts handed back unchanged,
// and the message of each fault. The fake host types $A = 3 and names no angles.

#include "localsub/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_evaluator_host.h"
#include "platform/numbers.h"

namespace zav {
namespace {

constexpr double kRadiansPerDegree = 3.141592654 / 180;

double Dms(double degrees, double minutes, double seconds) {
  return degrees + minutes / 60 + seconds / 3600;
}

struct Formula {
  std::string text;
  AngleMode mode = AngleMode::kDegreesMinutesSeconds;
};

EvalResult EvaluateFormula(const Formula& formula, FakeEvaluatorHost& host) {
  EvalOptions options;
  options.angle_mode = formula.mode;
  return Evaluate(formula.text, options, host);
}

struct ValueCase {
  Formula formula;
  double value;
  double tolerance = 1e-12;  // relative
};

void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.formula.text;
}

class EvaluatorValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatorValues, ReduceToTheNumber) {
  const ValueCase& c = GetParam();
  FakeEvaluatorHost host;
  host.variables = {{"$A", "3"}, {"$A ", "3"}};
  const EvalResult result = EvaluateFormula(c.formula, host);
  ASSERT_EQ(result.end, EvalEnd::kReduced) << result.text;
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  EXPECT_TRUE(result.computed);
  EXPECT_EQ(result.text, NumberText(LeadingNumber(result.text))) << "not in NumberText form";
  EXPECT_NEAR(LeadingNumber(result.text), c.value, c.tolerance * std::max(1.0, std::fabs(c.value)));
}

constexpr AngleMode kDecimal = AngleMode::kDecimalDegrees;

INSTANTIATE_TEST_SUITE_P(
    Precedence, EvaluatorValues,
    ::testing::Values(ValueCase{{"2+3*4"}, 14}, ValueCase{{"8/2*4"}, 16},
                      ValueCase{{"2*3+4*5"}, 26}, ValueCase{{"2^3*4"}, 32}, ValueCase{{"8/2/4"}, 1},
                      ValueCase{{"0*5"}, 0}, ValueCase{{"5*0+3"}, 3}, ValueCase{{"2 * 3.5"}, 7},
                      ValueCase{{"2 3*2"}, 46},
                      // one left-to-right pass for + and -
                      ValueCase{{"5-3+1"}, 3}, ValueCase{{"10-2-3"}, 5},
                      ValueCase{{"1-2+3-4+5"}, 3},
                      // powers chain from the right; a root is a power too
                      ValueCase{{"2^3^2"}, 512}, ValueCase{{"2^-1"}, 0.5}, ValueCase{{"8\\3"}, 2},
                      ValueCase{{"2^3\\2"}, std::sqrt(8.0)}, ValueCase{{"64\\2\\3"}, 2},
                      ValueCase{{"2^sin30"}, std::sqrt(2.0), 1e-9}));

INSTANTIATE_TEST_SUITE_P(
    Signs, EvaluatorValues,
    ::testing::Values(ValueCase{{"2*-3"}, -6}, ValueCase{{"2--3"}, 5}, ValueCase{{"2---3"}, -1},
                      ValueCase{{"--3*1"}, 3}, ValueCase{{"+3*2"}, 6}, ValueCase{{"2*+3"}, 6},
                      ValueCase{{"-2^2"}, 4}, ValueCase{{"(2+3)-1"}, 4}, ValueCase{{"(2)-(1)"}, 1},
                      ValueCase{{"3.-1"}, 2}, ValueCase{{"-(2+3)"}, -5},
                      ValueCase{{"2*-(1+2)"}, -6}, ValueCase{{"-(-2*2)"}, 4},
                      ValueCase{{"-sin30"}, -0.5, 1e-9}, ValueCase{{"2*-sin30"}, -1, 1e-9},
                      ValueCase{{"-sin-30"}, 0.5, 1e-9},
                      ValueCase{{"[30]-1"}, 30 * kRadiansPerDegree - 1}));

INSTANTIATE_TEST_SUITE_P(
    Groups, EvaluatorValues,
    ::testing::Values(ValueCase{{"(2+3)"}, 5}, ValueCase{{"((2+3))"}, 5},
                      ValueCase{{"(2+3)*(4-1)"}, 15}, ValueCase{{"2*(3+(4-1)*2)"}, 18},
                      ValueCase{{"pi"}, 3.141592654}, ValueCase{{"(pi)"}, 3.141592654},
                      ValueCase{{"PI*2"}, 6.283185308},
                      ValueCase{{"((((((((((((((((((((1+1))))))))))))))))))))"}, 2},
                      ValueCase{{"$A*2"}, 6}, ValueCase{{"2*$A"}, 6}, ValueCase{{"$A+$AB"}, 6}));

INSTANTIATE_TEST_SUITE_P(
    Functions, EvaluatorValues,
    ::testing::Values(
        ValueCase{{"sin30"}, 0.5, 1e-9}, ValueCase{{"sin(30)"}, 0.5, 1e-9},
        ValueCase{{"sin30", kDecimal}, 0.5, 1e-9}, ValueCase{{"2*sin30"}, 1, 1e-9},
        ValueCase{{"SIN 30"}, 0.5, 1e-9}, ValueCase{{"sin30^2"}, 0, 1e-8},
        ValueCase{{"cos60"}, 0.5, 1e-9}, ValueCase{{"tan45"}, 1, 1e-9},
        ValueCase{{"sec60"}, 2, 1e-8}, ValueCase{{"csec30"}, 2, 1e-8},
        ValueCase{{"cse30"}, 2, 1e-8}, ValueCase{{"cot45"}, 1, 1e-9}, ValueCase{{"sqr16"}, 4},
        ValueCase{{"sqrt16"}, 4}, ValueCase{{"sqrt(9)+1"}, 4}, ValueCase{{"asin.5"}, 30, 1e-9},
        ValueCase{{"asin1"}, 90, 1e-9}, ValueCase{{"acos.5"}, 60, 1e-9},
        ValueCase{{"acos-0.5"}, 120, 1e-9}, ValueCase{{"acos0"}, 90},
        ValueCase{{"asec2"}, 60, 1e-9}, ValueCase{{"acsec2"}, 30, 1e-9},
        ValueCase{{"acse2"}, 30, 1e-9}, ValueCase{{"atan1"}, 45, 1e-9},
        ValueCase{{"acot1"}, 45, 1e-9}, ValueCase{{"log1"}, 0}, ValueCase{{"exp1"}, std::exp(1.0)},
        ValueCase{{"inv20"}, std::tan(20 * kRadiansPerDegree) - 20 * kRadiansPerDegree},
        ValueCase{{"cos sin30"}, std::cos(0.5 * kRadiansPerDegree), 1e-12},
        ValueCase{{"sin cos60"}, std::sin(0.5 * kRadiansPerDegree), 1e-9},
        // degrees, minutes and seconds: in brackets by the entry mode, as an argument by its points
        ValueCase{{"[23.32.15]*2"}, 2 * Dms(23, 32, 15) * kRadiansPerDegree},
        ValueCase{{"[23.5]*1", kDecimal}, 23.5 * kRadiansPerDegree},
        ValueCase{{"[-30]*1"}, -30 * kRadiansPerDegree},
        ValueCase{{"sin(23.32.15)"}, std::sin(Dms(23, 32, 15) * kRadiansPerDegree)},
        ValueCase{{"sin23.32.15", kDecimal}, std::sin(Dms(23, 32, 15) * kRadiansPerDegree)},
        ValueCase{{"sin23.32"}, std::sin(23.32 * kRadiansPerDegree)}));

struct TextCase {
  Formula formula;
  std::string text;
  bool angle_result = false;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.formula.text;
}

class EvaluatorUnchanged : public ::testing::TestWithParam<TextCase> {};

// One value is handed back for the field to read in its own way: an angle field reads
// "33.1.23" as degrees, minutes and seconds.
TEST_P(EvaluatorUnchanged, HandBackTheLoneValue) {
  const TextCase& c = GetParam();
  FakeEvaluatorHost host;
  host.variables = {{"$A ", "1.2.3"}};
  const EvalResult result = EvaluateFormula(c.formula, host);
  EXPECT_EQ(result.end, EvalEnd::kUnchanged);
  EXPECT_EQ(result.text, c.text);
  EXPECT_FALSE(result.computed);
  EXPECT_EQ(result.angle_result, c.angle_result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EvaluatorUnchanged,
    ::testing::Values(TextCase{{"12.5"}, "12.5 "}, TextCase{{"33.1.23"}, "33.1.23 "},
                      TextCase{{"-5"}, "-5 "}, TextCase{{"+5"}, "+5 "}, TextCase{{"2 3"}, "2 3 "},
                      TextCase{{""}, " "}, TextCase{{"1.2.3"}, "1.2.3 "},
                      TextCase{{"(12.5)"}, "12.5 "}, TextCase{{"((23.32.15))"}, "23.32.15 "},
                      TextCase{{"-(7)"}, "-7 "}, TextCase{{"$A"}, "1.2.3"},
                      TextCase{{"[ 30 ]"}, "30", true}, TextCase{{"[33.1.23]"}, "33.1.23", true}));

struct ErrorCase {
  Formula formula;
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.formula.text;
}

class EvaluatorErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EvaluatorErrors, ReportTheFault) {
  const ErrorCase& c = GetParam();
  FakeEvaluatorHost host;
  const EvalResult result = EvaluateFormula(c.formula, host);
  EXPECT_EQ(result.end, EvalEnd::kAbandoned) << result.text;
  EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
}

std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

const char kMissing[] = "Math operator missing";
const char kSequence[] = "Math operator out of sequence";
const char kUnbalanced[] = "Unbalanced PARENTHESES";
const char kDivide[] = "Can not DIVIDE BY ZERO";
const char kRoot[] = "Can not find root of a NEGATIVE NUMBER";
const char kUnknown[] = "Unknown name in formula";
const char kNotFinite[] = "Result is not a finite number";
const char kTooLong[] = "Formula too long";

INSTANTIATE_TEST_SUITE_P(
    Syntax, EvaluatorErrors,
    ::testing::Values(ErrorCase{{"2(3)"}, kMissing}, ErrorCase{{"(2)(3)"}, kMissing},
                      ErrorCase{{"()"}, kMissing}, ErrorCase{{"2*()"}, kMissing},
                      ErrorCase{{"3+"}, kMissing}, ErrorCase{{"2*"}, kMissing},
                      ErrorCase{{"(3-)*2"}, kMissing}, ErrorCase{{"*2"}, kMissing},
                      ErrorCase{{"/2"}, kMissing}, ErrorCase{{"^2"}, kMissing},
                      ErrorCase{{"\\2"}, kMissing}, ErrorCase{{"-"}, kMissing},
                      ErrorCase{{"sin"}, kMissing}, ErrorCase{{"2 sin30"}, kMissing},
                      ErrorCase{{"[]"}, kMissing}, ErrorCase{{"2+*3"}, kSequence},
                      ErrorCase{{"2*/3"}, kSequence}, ErrorCase{{"sin*3"}, kSequence},
                      ErrorCase{{"(2+3"}, kUnbalanced}, ErrorCase{{"2+3)"}, kUnbalanced},
                      ErrorCase{{")2("}, kUnbalanced}, ErrorCase{{"(1)+)2("}, kUnbalanced}));

INSTANTIATE_TEST_SUITE_P(
    Names, EvaluatorErrors,
    ::testing::Values(ErrorCase{{"2*x+3"}, kUnknown}, ErrorCase{{"x"}, kUnknown},
                      ErrorCase{{"2x"}, kUnknown}, ErrorCase{{"x5*2"}, kUnknown},
                      ErrorCase{{"2e3"}, kUnknown}, ErrorCase{{"pie"}, kUnknown},
                      ErrorCase{{"sin(x+1)"}, kUnknown}, ErrorCase{{"3,5"}, kUnknown},
                      ErrorCase{{"sinz5"}, kUnknown}));

INSTANTIATE_TEST_SUITE_P(
    Refusals, EvaluatorErrors,
    ::testing::Values(ErrorCase{{"4/0"}, kDivide}, ErrorCase{{"acot0"}, kDivide},
                      ErrorCase{{"4/(2-2)"}, kDivide}, ErrorCase{{"sqr-4"}, kRoot},
                      ErrorCase{{"-8\\3"}, kRoot}, ErrorCase{{"8\\-3"}, kRoot},
                      ErrorCase{{"log0"}, "Can find log of ZERO or NEGATIVE number"},
                      ErrorCase{{"log-1"}, "Can find log of ZERO or NEGATIVE number"},
                      ErrorCase{{"asin2"}, "Sine value greater than ONE"},
                      ErrorCase{{"acos1.5"}, "Cosine value greater than ONE"},
                      ErrorCase{{"asec0.5"}, "Secant less than ONE"},
                      ErrorCase{{"asec-2"}, "Secant less than ONE"},
                      ErrorCase{{"acsec0.5"}, "Cosecant less than ONE"}));

INSTANTIATE_TEST_SUITE_P(
    NoFiniteValue, EvaluatorErrors,
    ::testing::Values(ErrorCase{{"asin-2"}, kNotFinite}, ErrorCase{{"acos-2"}, kNotFinite},
                      ErrorCase{{"csec0"}, kNotFinite}, ErrorCase{{"cot0"}, kNotFinite},
                      ErrorCase{{"0\\2"}, kNotFinite}, ErrorCase{{"8\\0"}, kNotFinite},
                      ErrorCase{{"-8^.5"}, kNotFinite}, ErrorCase{{"0^-1"}, kNotFinite},
                      ErrorCase{{"exp1000"}, kNotFinite},
                      ErrorCase{{"10^200*10^200"}, kNotFinite}));

INSTANTIATE_TEST_SUITE_P(
    Limits, EvaluatorErrors,
    ::testing::Values(ErrorCase{{"1" + Repeated("+1", 128)}, kTooLong},
                      ErrorCase{{Repeated("(", 21) + "1+1" + Repeated(")", 21)}, kTooLong},
                      ErrorCase{{Repeated("(1)+", 21) + "1"}, kTooLong}));

INSTANTIATE_TEST_SUITE_P(Angles, EvaluatorErrors,
                         ::testing::Values(ErrorCase{{"[23.75]*2"}, "Minutes in error"},
                                           ErrorCase{{"[200]*1"}, "Degrees in error"},
                                           ErrorCase{{"[33.5.1]", kDecimal}, "Too many decimal"},
                                           ErrorCase{{"sin(23.75.0)"}, "Minutes in error"},
                                           ErrorCase{{"sin1.2.3.4"}, "Seconds in error"}));

TEST(EvaluatorLimits, TakeTheLargestFormulaThatFits) {
  FakeEvaluatorHost host;
  const EvalResult tokens = Evaluate("1" + Repeated("+1", 127), {}, host);
  EXPECT_EQ(tokens.text, " 128");
  const EvalResult pairs = Evaluate(Repeated("(1)+", 20) + "1", {}, host);
  EXPECT_EQ(pairs.text, " 21");
  EXPECT_TRUE(host.messages.empty());
}

TEST(EvaluatorBoltHoles, TakeBracketedAnglesOfAFullTurn) {
  FakeEvaluatorHost host;
  EvalOptions options;
  options.bolt_hole_screen = true;
  const EvalResult result = Evaluate("[270]*1", options, host);
  EXPECT_NEAR(LeadingNumber(result.text), 270 * kRadiansPerDegree, 1e-12);
}

struct NumberCase {
  std::string text;
  bool single;
};

TEST(IsSingleNumber, TellsOneNumberFromAMalformedText) {
  const NumberCase cases[] = {
      {"12.5 ", true}, {" 7.5", true},  {"-5 ", true},    {"+5", true},    {"5 5", true},
      {".5", true},    {"5.", true},    {" 1D+17", true}, {"1E-05", true}, {"1.2.3 ", false},
      {"1-2", false},  {"--3 ", false}, {".", false},     {"", false},     {"-", false},
      {"1E", false},   {"2*3", false},  {"\x1b", false},  {"(5) ", false}, {"x5", false},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(IsSingleNumber(c.text), c.single) << c.text;
}

}  // namespace
}  // namespace zav
