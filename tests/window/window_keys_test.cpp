// Window key presses and typed text as the keyboard services' key texts.

#include "platform/window_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace zav {
namespace {

using WK = WindowKey;

std::string Ext(int scan) {
  return ExtendedKey(scan);
}

TEST(KeyTextOf, MapsEveryKeyWithoutText) {
  struct Case {
    WindowKeyPress press;
    std::string text;
  };
  const Case cases[] = {
      {{WK::kReturn}, "\r"},
      {{WK::kPadEnter}, "\r"},
      {{WK::kEscape}, "\x1b"},
      {{WK::kTabKey}, "\t"},
      {{WK::kBackspaceKey}, "\b"},
      {{WK::kIns}, Ext(82)},
      {{WK::kDel}, Ext(83)},
      {{WK::kHome}, Ext(71)},
      {{WK::kEnd}, Ext(79)},
      {{WK::kUp}, Ext(72)},
      {{WK::kDown}, Ext(80)},
      {{WK::kLeft}, Ext(75)},
      {{WK::kRight}, Ext(77)},
      {{WK::kPgUp}, Ext(73)},
      {{WK::kPgDn}, Ext(81)},
      {{WK::kF1}, Ext(59)},
      {{WK::kF6}, Ext(64)},
      {{WK::kF10}, Ext(68)},
      {{WK::kF6, 0, true}, Ext(64)},  // Ctrl does not change a function key here
      {{WK::kLetter, 'a', true}, "\x01"},
      {{WK::kLetter, 'm', true}, "\r"},
      {{WK::kLetter, 'z', true}, "\x1a"},
      {{WK::kLetter, 'q'}, ""},              // the letter itself arrives as text
      {{WK::kLetter, 'q', true, true}, ""},  // AltGr+Q types "@" on a German layout
      {{WK::kPad8}, Ext(72)},                // NumLock off: the keypad moves
      {{WK::kPad7}, Ext(71)},
      {{WK::kPad3}, Ext(81)},
      {{WK::kPad0}, Ext(82)},
      {{WK::kPadPoint}, Ext(83)},
      {{WK::kPad5}, ""},
      {{WK::kPad8, 0, false, false, true}, ""},  // NumLock on: the digit arrives as text
      {{WK::kOther}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.press.key));
    SCOPED_TRACE(c.press.letter);
    EXPECT_EQ(KeyTextOf(c.press), c.text);
  }
}

TEST(TextInputKeys, OneKeyPerCharacterOfThePcSet) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(TextInputKeys("a"), Keys{"a"});
  EXPECT_EQ(TextInputKeys("3.5"), (Keys{"3", ".", "5"}));
  EXPECT_EQ(TextInputKeys("\xC2\xB0"), Keys{"\xF8"});            // the degree sign is code 248
  EXPECT_EQ(TextInputKeys("\xC3\xA9"), Keys{"\x82"});            // e acute is code 130
  EXPECT_EQ(TextInputKeys("\xE2\x82\xAC x"), (Keys{" ", "x"}));  // no euro sign in the set
  EXPECT_EQ(TextInputKeys("\xE2\x98\xBA"), Keys{});  // the smiley is code 1, which is Ctrl+A
  EXPECT_EQ(TextInputKeys(""), Keys{});
}

}  // namespace
}  // namespace zav
