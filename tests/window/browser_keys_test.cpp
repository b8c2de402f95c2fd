// Browser key presses, as the page names them, as the keyboard services' key texts.

#include "platform/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace zav {
namespace {

using Keys = std::vector<std::string>;

TEST(BrowserKeyTexts, NamedKeysControlLettersAndText) {
  struct Case {
    BrowserKeyPress press;
    Keys keys;
  };
  const Case cases[] = {
      {{"Enter"}, {"\r"}},
      {{"Escape"}, {"\x1b"}},
      {{"Tab"}, {"\t"}},
      {{"Backspace"}, {"\b"}},
      {{"Insert"}, {ExtendedKey(kScanIns)}},
      {{"Delete"}, {ExtendedKey(kScanDel)}},
      {{"Home"}, {ExtendedKey(kScanHome)}},
      {{"End"}, {ExtendedKey(kScanEnd)}},
      {{"ArrowUp"}, {ExtendedKey(kScanUp)}},
      {{"ArrowDown"}, {ExtendedKey(kScanDown)}},
      {{"ArrowLeft"}, {ExtendedKey(kScanLeft)}},
      {{"ArrowRight"}, {ExtendedKey(kScanRight)}},
      {{"PageUp"}, {ExtendedKey(kScanPgUp)}},
      {{"PageDown"}, {ExtendedKey(kScanPgDn)}},
      {{"F1"}, {FunctionKey(1)}},
      {{"F7"}, {FunctionKey(7)}},
      {{"F10"}, {FunctionKey(10)}},
      {{"F7", true}, {FunctionKey(7)}},  // Ctrl does not change a function key
      {{"3"}, {"3"}},
      {{"q"}, {"q"}},
      {{"Q"}, {"Q"}},
      {{" "}, {" "}},
      {{"\xC2\xB0"}, {"\xF8"}},  // the degree sign, code 248
      {{"\xC3\xBC"}, {"\x81"}},  // u umlaut, code 129
      {{"a", true}, {"\x01"}},
      {{"Z", true}, {"\x1a"}},     // Ctrl+Shift+Z is still Ctrl+Z
      {{"m", true}, {"\r"}},       // Ctrl+M is Enter, as on the PC
      {{"@", true, true}, {"@"}},  // AltGr+Q on a German layout types "@"
      {{"1", true}, {}},           // Ctrl with a digit gives no key
      {{"\xE2\x82\xAC"}, {}},      // no euro sign in the PC character set
      {{"F11"}, {}},
      {{"Shift"}, {}},
      {{"Dead"}, {}},
      {{"Unidentified"}, {}},
      {{""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.press.name) + (c.press.ctrl ? " ctrl" : "") +
                 (c.press.alt ? " alt" : ""));
    EXPECT_EQ(BrowserKeyTexts(c.press), c.keys);
  }
}

}  // namespace
}  // namespace zav
