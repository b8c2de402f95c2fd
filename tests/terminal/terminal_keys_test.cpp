// The byte decoder of the terminal front end: what xterm, vt220/rxvt and the Linux console
// send for each key, mouse reports, and the escape delay that tells Esc from a sequence.

#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace zav {
namespace {

using Inputs = std::vector<TerminalInput>;

// The mouse part is value-initialised, because the decoding test compares it for key events too.
TerminalInput Key(std::string key) {
  return {TerminalInputKind::kKey, std::move(key), {}};
}
TerminalInput Ext(int scan) {
  return Key(ExtendedKey(scan));
}
TerminalInput F(int n) {
  return Key(FunctionKey(n));
}
// The cast keeps codes above 127, such as 248 for the degree sign, as a single byte.
TerminalInput Code(int code) {
  return Key(std::string(1, static_cast<char>(code)));
}
// Column and row count from 0, while the terminal's reports count from 1.
TerminalInput Mouse(int buttons, int column, int row) {
  return {TerminalInputKind::kMouse, "", {buttons, column, row}};
}

// Feeding and taking both happen at time 0, so the escape delay never runs out here: an expected
// key must come from bytes that are complete in themselves.
Inputs Decode(std::string_view bytes) {
  TerminalKeyParser parser;
  parser.Feed(bytes, 0);
  return parser.Take(0);
}

struct DecodeCase {
  std::string bytes;
  Inputs expected;
};

// GoogleTest finds this overload by argument-dependent lookup. Writing control bytes as numbers
// keeps a failing case from sending raw escape sequences to the terminal.
void PrintTo(const DecodeCase& c, std::ostream* out) {
  for (unsigned char byte : c.bytes)
    *out << (byte >= 32 && byte < 127 ? std::string(1, static_cast<char>(byte))
                                      : "\\x" + std::to_string(byte) + " ");
}

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesKeysAndReports) {
  const Inputs got = Decode(GetParam().bytes);
  // A size mismatch ends the test here, since the loop indexes both lists by the same i.
  ASSERT_EQ(got.size(), GetParam().expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, GetParam().expected[i].kind) << i;
    EXPECT_EQ(got[i].key, GetParam().expected[i].key) << i;
    EXPECT_EQ(got[i].mouse, GetParam().expected[i].mouse) << i;
  }
}

// The NUL case passes its length because a plain literal would end at the NUL. The euro sign's
// three bytes are dropped together, and 0xFF, which cannot start a UTF-8 character, is dropped
// alone; the x behind each must still arrive.
INSTANTIATE_TEST_SUITE_P(
    PlainBytes, Decoding,
    testing::Values(DecodeCase{"a7 .Z", {Key("a"), Key("7"), Key(" "), Key("."), Key("Z")}},
                    DecodeCase{"\r\n", {Code(kEnter), Code(kEnter)}},
                    DecodeCase{"\x7F\b\t", {Code(kBackspace), Code(kBackspace), Code(kTab)}},
                    DecodeCase{"\x01\x13\x16\x19\x1A",
                               {Code(1), Code(19), Code(22), Code(25), Code(26)}},
                    DecodeCase{std::string("\0x", 2), {Key("x")}},
                    // UTF-8 becomes PC character codes; a character the set lacks is dropped.
                    DecodeCase{"45\xC2\xB0", {Key("4"), Key("5"), Code(248)}},
                    DecodeCase{"\xC2\xBD\xCF\x80\xE2\x94\x82", {Code(171), Code(227), Code(179)}},
                    DecodeCase{"\xE2\x82\xAC"
                               "x",
                               {Key("x")}},
                    DecodeCase{"\xFF"
                               "x",
                               {Key("x")}}));

// Terminals disagree on Home and End, so each is checked in four encodings. A modifier is the
// second parameter: in ESC [1;5A the 5 is ignored and plain Up remains. The last case shows that a
// sequence stops at its final byte and leaves the b as text.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, Decoding,
    testing::Values(
        DecodeCase{"\x1B[A\x1B[B\x1B[C\x1B[D",
                   {Ext(kScanUp), Ext(kScanDown), Ext(kScanRight), Ext(kScanLeft)}},
        DecodeCase{"\x1BOA\x1BOD", {Ext(kScanUp), Ext(kScanLeft)}},  // application cursor keys
        DecodeCase{"\x1B[H\x1B[F\x1BOH\x1BOF",
                   {Ext(kScanHome), Ext(kScanEnd), Ext(kScanHome), Ext(kScanEnd)}},
        DecodeCase{"\x1B[1~\x1B[4~\x1B[7~\x1B[8~",
                   {Ext(kScanHome), Ext(kScanEnd), Ext(kScanHome), Ext(kScanEnd)}},
        DecodeCase{"\x1B[2~\x1B[3~\x1B[5~\x1B[6~",
                   {Ext(kScanIns), Ext(kScanDel), Ext(kScanPgUp), Ext(kScanPgDn)}},
        DecodeCase{"\x1B[1;5A\x1B[3;2~", {Ext(kScanUp), Ext(kScanDel)}},  // modifiers dropped
        DecodeCase{"\x1B[Z", {Ext(15)}},                                  // Shift+Tab
        DecodeCase{"a\x1B[Ab", {Key("a"), Ext(kScanUp), Key("b")}}));

// An unknown sequence such as ESC [99~ must be consumed whole, or its digits would arrive as typed
// keys. The literals are split after \x1B where a hex digit follows, because "\x1B1" would be read
// as one longer escape. Alt+A and Alt+a share a scan code, so letter case does not matter.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, Decoding,
    testing::Values(
        DecodeCase{"\x1BOP\x1BOQ\x1BOR\x1BOS", {F(1), F(2), F(3), F(4)}},  // xterm
        DecodeCase{"\x1B[11~\x1B[12~\x1B[13~\x1B[14~\x1B[15~", {F(1), F(2), F(3), F(4), F(5)}},
        DecodeCase{"\x1B[[A\x1B[[B\x1B[[C\x1B[[D\x1B[[E", {F(1), F(2), F(3), F(4), F(5)}},
        DecodeCase{"\x1B[17~\x1B[18~\x1B[19~\x1B[20~\x1B[21~", {F(6), F(7), F(8), F(9), F(10)}},
        DecodeCase{"\x1B[1;2P\x1B[15;5~", {F(1), F(5)}},
        DecodeCase{"\x1B[23~\x1B[24~\x1B[99~x", {Key("x")}},  // F11, F12, unknown: no key
        // Alt+1 .. Alt+0 for terminals that keep F1 or F10.
        DecodeCase{"\x1B"
                   "1\x1B"
                   "5\x1B"
                   "9\x1B"
                   "0",
                   {F(1), F(5), F(9), F(10)}},
        // Alt with a letter: code 0 and the letter key's scan code, as on the PC.
        DecodeCase{"\x1Bq\x1B"
                   "A\x1Bx\x1BM",
                   {Ext(16), Ext(30), Ext(45), Ext(50)}}));

// Report buttons 0, 1 and 2 become the bits 1, 4 and 2, and held buttons add up: left down gives
// 1, right down as well gives 3, left released leaves 2. In the SGR form a final M is a press and
// m a release. Adding 32 marks motion, so 35 is motion with no button held. In the original
// report, code 3 (35 - 32) is a release that does not say which button.
INSTANTIATE_TEST_SUITE_P(
    MouseReports, Decoding,
    testing::Values(
        DecodeCase{"\x1B[<0;10;5M\x1B[<0;10;5m", {Mouse(1, 9, 4), Mouse(0, 9, 4)}},
        DecodeCase{"\x1B[<2;1;1M\x1B[<2;1;1m", {Mouse(2, 0, 0), Mouse(0, 0, 0)}},
        DecodeCase{"\x1B[<1;3;4M", {Mouse(4, 2, 3)}},
        DecodeCase{"\x1B[<0;1;1M\x1B[<2;1;1M\x1B[<0;2;1m",
                   {Mouse(1, 0, 0), Mouse(3, 0, 0), Mouse(2, 1, 0)}},
        DecodeCase{"\x1B[<0;300;120M", {Mouse(1, 299, 119)}},
        DecodeCase{"\x1B[<16;4;4M", {Mouse(1, 3, 3)}},              // Ctrl+click
        DecodeCase{"\x1B[<64;3;4M\x1B[<65;3;4M\x1B[<35;5;5M", {}},  // wheel, bare motion
        DecodeCase{"\x1B[<0;2;2M\x1B[<32;6;7M", {Mouse(1, 1, 1), Mouse(1, 5, 6)}},  // drag
        // The original report: button, column and row as bytes offset by 32.
        DecodeCase{std::string("\x1B[M") + char(32) + char(33 + 9) + char(33 + 4) + "\x1B[M" +
                       char(35) + char(33 + 9) + char(33 + 4),
                   {Mouse(1, 9, 4), Mouse(0, 9, 4)}}));

// The delay counts from the time given to Feed, and its end is inclusive: at 124 nothing comes, at
// 125 the Esc does. With nothing pending there is no deadline.
TEST(EscapeDelay, LoneEscAnswersOnceTheDelayHasPassed) {
  TerminalKeyParser parser;
  parser.Feed("\x1B", 100);
  EXPECT_TRUE(parser.Take(100).empty());
  EXPECT_EQ(parser.Deadline(), 100 + TerminalKeyParser::kEscapeDelayMs);
  EXPECT_TRUE(parser.Take(124).empty());
  const Inputs got = parser.Take(125);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].key, std::string(1, kEsc));
  EXPECT_EQ(parser.Deadline(), std::nullopt);
}

// The second half arrives 10 ms after the first, within the delay. The early Take must give
// nothing and must not lose the bytes held so far.
TEST(EscapeDelay, SequenceSplitAcrossReadsIsOneKey) {
  const std::vector<std::pair<std::string, std::string>> halves{
      {"\x1B", "[A"}, {"\x1B[1", "5~"}, {"\x1BO", "P"}, {"\x1B[", "[B"}};
  for (const auto& [first, second] : halves) {
    TerminalKeyParser parser;
    parser.Feed(first, 0);
    EXPECT_TRUE(parser.Take(5).empty()) << first;
    parser.Feed(second, 10);
    const Inputs got = parser.Take(10);
    ASSERT_EQ(got.size(), 1u) << first << second;
    EXPECT_TRUE(IsExtended(got[0].key)) << first << second;
  }
}

// The second read finishes the mouse report and also begins a character. Take gives the report,
// and the lone 0xC2 waits for 0xB0; together they are the degree sign, 248.
TEST(EscapeDelay, MouseReportAndUtf8SplitAcrossReads) {
  TerminalKeyParser parser;
  parser.Feed("\x1B[<0;1", 0);
  parser.Feed("2;3M\xC2", 1);
  Inputs got = parser.Take(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].mouse, (TerminalMouse{1, 11, 2}));
  parser.Feed("\xB0", 2);
  got = parser.Take(2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].key, std::string(1, static_cast<char>(248)));
}

// Once the delay is over, the held bytes come out as separate keys and the parser forgets the
// sequence, so a late A is a letter and not the end of Up.
TEST(EscapeDelay, BytesAfterTheDelayAreTypedText) {
  TerminalKeyParser parser;
  parser.Feed("\x1B[", 0);
  const Inputs esc = parser.Take(30);
  parser.Feed("A", 40);
  const Inputs rest = parser.Take(40);
  ASSERT_EQ(esc.size(), 2u);
  EXPECT_EQ(esc[0].key, std::string(1, kEsc));
  EXPECT_EQ(esc[1].key, "[");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].key, "A");
}

// The first Esc is answered at once, because another Esc follows it; the second still has to wait
// out the delay.
TEST(EscapeDelay, TwoEscPressesAreTwoKeys) {
  TerminalKeyParser parser;
  parser.Feed("\x1B\x1B", 0);
  EXPECT_EQ(parser.Take(0).size(), 1u);
  EXPECT_EQ(parser.Take(25).size(), 1u);
}

// Unlike a held Esc, half a character yields no key. The deadline must still clear, or a caller
// would go on waiting for it.
TEST(EscapeDelay, UnfinishedUtf8IsDroppedAfterTheDelay) {
  TerminalKeyParser parser;
  parser.Feed("\xE2\x94", 0);
  EXPECT_TRUE(parser.Take(0).empty());
  EXPECT_TRUE(parser.Take(25).empty());
  EXPECT_EQ(parser.Deadline(), std::nullopt);
}

}  // namespace
}  // namespace zav
