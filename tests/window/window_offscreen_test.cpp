// The window front end on SDL's offscreen video driver: what it draws, read back from the
// renderer, and what it makes of window events pushed into SDL's queue.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "offscreen.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/png_writer.h"
#include "platform/window_frontend.h"
#include "window_picture.h"

namespace zav {
namespace {

// The height decides the fit: 700 * 4 / 3 rounds to a picture 933 wide, and half of the 67 columns
// left over puts it at x 33.
constexpr WindowSize kWindow{1000, 700};  // wider than 4:3: bars left and right

// User plus system time of the whole process, all threads included, so a busy loop in a library
// thread would count too.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The helpers put events into SDL's own queue, and the tests read the outcome through front_, so
// the translation from SDL events is covered along with the input queue.
class OffscreenWindow : public ::testing::Test, private OffscreenDriver {
 protected:
  // SDL copies the event, so callers may pass a local one. It returns 1 only when the event was
  // queued; 0 means a filter dropped it. A failed assertion leaves this helper only, and the test
  // runs on.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void PushKey(SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    Push(event);
  }

  // The event starts zeroed and the copy stops one byte short of the array, so the text stays
  // terminated even when it is cut.
  void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    Push(event);
  }

  // x and y are window pixels, bars included; the front end turns them into display pixels.
  void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }

  void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
  }

  WindowFrontEnd front_{{{}, false, kWindow}};
};

// Palette entry 0 is moved off black so that, where the mode shows it as a colour, the background
// differs from the bars and a shifted picture cannot pass unnoticed.
void DrawSample(Display& display) {
  display.SetPalette(0, 1);
  display.Box(20, 20, 200, 100, 7, true);
  display.Arc(320, display.Height() / 2, 100, 14, 0, 6.283185307, 0.75);
  display.SetColour(15);
  display.MoveCursor(2, 36);
  display.PrintText("ZAV Trig");
}

// The order counts as well: a program that takes the first mode it can use gets 9.
TEST_F(OffscreenWindow, OffersEveryGraphicsModeAndTextMode) {
  EXPECT_EQ(front_.OfferedModes(), (std::vector<int>{9, 8, 7, 4, 3, 2, 1, 10, 0}));
  EXPECT_FALSE(front_.MonoAdapter());
}

// Both ways of drawing: straight into the window surface (chosen where GL runs on the CPU, as
// here), and a renderer scaling a texture (chosen with a graphics card, here forced by name).
class OffscreenRenderer : public ::testing::TestWithParam<const char*>, private OffscreenDriver {};

TEST_P(OffscreenRenderer, ShowsThePictureScaledToFourByThree) {
  if (*GetParam())
    setenv("SDL_RENDER_DRIVER", GetParam(), 1);
  else
    unsetenv("SDL_RENDER_DRIVER");
  // The variable has to be set before the window opens and is cleared straight after, so the
  // choice does not carry over to windows opened by later tests in this process. One window then
  // serves all the modes and must follow each change of picture size.
  WindowFrontEnd front({{}, false, kWindow});
  unsetenv("SDL_RENDER_DRIVER");
  for (int mode : {9, 8, 7, 3, 0}) {
    SCOPED_TRACE(mode);
    Display display({mode});
    ASSERT_TRUE(display.EnterDisplayMode(mode));
    // The sample text starts at column 36 and runs through column 43, which does not fit on a
    // 40-column line.
    if (mode == 7) display.SetTextColumns(80);
    DrawSample(display);
    front.Present(display);
    const RgbImage window = front.ReadBack();
    ASSERT_EQ(window.width, kWindow.width);
    ASSERT_EQ(window.height, kWindow.height);
    const PictureCheck check = CheckScaledPicture(window, RenderVisiblePage(display));
    EXPECT_EQ(check.misplaced, 0) << check.first;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, OffscreenRenderer, ::testing::Values("", "opengl", "software"));

// Presentations() counts the pictures really drawn. Repeating Present on an unchanged display adds
// nothing, while new text or switching the cursor on adds one each.
TEST_F(OffscreenWindow, PresentsOnlyWhenThePictureChanged) {
  Display display({0});
  ASSERT_TRUE(display.EnterDisplayMode(0));
  front_.Present(display);
  front_.Present(display);
  EXPECT_EQ(front_.Presentations(), 1u);
  display.PrintText("5");
  front_.Present(display);
  front_.Present(display);
  EXPECT_EQ(front_.Presentations(), 2u);
  display.SetCursorVisible(true);
  front_.Present(display);
  EXPECT_EQ(front_.Presentations(), 3u);
}

// The second read in each case must be empty: it shows that one event gave one key, and it keeps a
// leftover from passing into the next case. Ctrl with a letter gives its place in the alphabet, so
// C is 3 and Z is 26.
TEST_F(OffscreenWindow, KeyEventsAndTypedTextBecomeKeyTexts) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;  // typed text instead of a key when sym is 0
    std::string key;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, nullptr, "\r"},
      {SDLK_KP_ENTER, 0, nullptr, "\r"},
      {SDLK_ESCAPE, KMOD_CAPS, nullptr, "\x1b"},
      {SDLK_TAB, 0, nullptr, "\t"},
      {SDLK_BACKSPACE, 0, nullptr, "\b"},
      {SDLK_INSERT, 0, nullptr, ExtendedKey(kScanIns)},
      {SDLK_DELETE, 0, nullptr, ExtendedKey(kScanDel)},
      {SDLK_HOME, 0, nullptr, ExtendedKey(kScanHome)},
      {SDLK_END, 0, nullptr, ExtendedKey(kScanEnd)},
      {SDLK_UP, 0, nullptr, ExtendedKey(kScanUp)},
      {SDLK_DOWN, 0, nullptr, ExtendedKey(kScanDown)},
      {SDLK_LEFT, 0, nullptr, ExtendedKey(kScanLeft)},
      {SDLK_RIGHT, 0, nullptr, ExtendedKey(kScanRight)},
      {SDLK_PAGEUP, 0, nullptr, ExtendedKey(kScanPgUp)},
      {SDLK_PAGEDOWN, 0, nullptr, ExtendedKey(kScanPgDn)},
      {SDLK_F1, 0, nullptr, FunctionKey(1)},
      {SDLK_F5, 0, nullptr, FunctionKey(5)},
      {SDLK_F10, 0, nullptr, FunctionKey(10)},
      {SDLK_KP_4, 0, nullptr, ExtendedKey(kScanLeft)},
      {SDLK_KP_PERIOD, 0, nullptr, ExtendedKey(kScanDel)},
      {SDLK_c, KMOD_LCTRL, nullptr, "\x03"},
      {SDLK_z, KMOD_RCTRL, nullptr, "\x1a"},
      {0, 0, "7", "7"},
      {0, 0, "\xC2\xB0", "\xF8"},
      {0, 0, "\xC3\xBC", "\x81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    if (c.text)
      PushText(c.text);
    else
      PushKey(c.sym, c.mod);
    EXPECT_EQ(front_.ReadKey(), c.key);
    EXPECT_EQ(front_.ReadKey(), "");
  }
  // Keys that arrive as text give nothing as key presses: no key is seen twice.
  for (SDL_Keycode sym : {SDLK_a, SDLK_SPACE, SDLK_1}) PushKey(sym, 0);
  PushKey(SDLK_KP_7, KMOD_NUM);
  // Ctrl together with right Alt stands for AltGr, so Q must not become control code 17.
  PushKey(SDLK_q, KMOD_LCTRL | KMOD_RALT);
  EXPECT_EQ(front_.ReadKey(), "");
}

TEST_F(OffscreenWindow, ButtonsArriveInDevicePixelsOnSeparatePolls) {
  Display display({8});
  ASSERT_TRUE(display.EnterDisplayMode(8));
  // ReadMouse is given no display, so the picture presented here supplies the 640 x 200 size that
  // positions are scaled to.
  front_.Present(display);
  // 640 x 200 in the 933 x 700 picture at x 33.
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 33 + 466, 350);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 33 + 467, 351);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 699);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 999, 0);
  // Positions are taken at the pixel's centre: 466.5 * 640 / 933 is exactly 320, and 350.5 * 200 /
  // 700 is 100.1, so row 100. Without the half pixel the column would be 319.
  EXPECT_EQ(front_.ReadMouse(), (MouseSample{1, 320, 100}));
  EXPECT_EQ(front_.ReadMouse(), (MouseSample{0, 320, 100}));
  // x 5 lies on the left bar and clamps to column 0; 999 lies on the right bar and clamps to 639.
  // The right button is never released, so the middle one adds 4 to its 2. The last read finds no
  // queued change and repeats the current state.
  EXPECT_EQ(front_.ReadMouse(), (MouseSample{2, 0, 199}));
  EXPECT_EQ(front_.ReadMouse(), (MouseSample{6, 639, 0}));
  EXPECT_EQ(front_.ReadMouse(), (MouseSample{6, 639, 0}));
}

// The wait between the two closes must return normally, as one close only queues the exit keys.
// After the second, both waiting and reading throw, so a program polling either way stops.
TEST_F(OffscreenWindow, ClosingAsksForExitThenEnds) {
  PushQuit();
  EXPECT_EQ(front_.ReadKey(), FunctionKey(6));
  EXPECT_EQ(front_.ReadKey(), "\r");
  front_.WaitForInput(0);
  PushQuit();
  EXPECT_THROW(front_.WaitForInput(1000), InputExhausted);
  EXPECT_THROW(front_.ReadKey(), InputExhausted);
}

// The lower bound leaves 50 ms for timer slack. The CPU limit is a tenth of the 300 ms wait, which
// a polling loop without sleep would far exceed.
TEST_F(OffscreenWindow, WaitingSleepsUntilTheTimeout) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  front_.WaitForInput(300);
  const double cpu = CpuSeconds() - cpu_start;
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(250));
  EXPECT_LT(cpu, 0.03);

  // Input queued before the wait must end it early, well short of the 5 seconds, and must still be
  // there for ReadKey afterwards.
  PushText("x");
  const auto early = std::chrono::steady_clock::now();
  front_.WaitForInput(5000);
  EXPECT_LT(std::chrono::steady_clock::now() - early, std::chrono::seconds(1));
  EXPECT_EQ(front_.ReadKey(), "x");
}

}  // namespace
}  // namespace zav
