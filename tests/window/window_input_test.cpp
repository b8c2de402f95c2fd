// The queue between window events and the program's polls.

#include "platform/window_input.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace zav {
namespace {

// Only button changes are queued, each with the position it happened at, so the move to 305,152
// leaves no sample. An empty queue yields the current state, and a move alone does not make
// Waiting true.
TEST(WindowInput, QuickClickIsPressThenReleaseOnSeparatePolls) {
  WindowInput input;
  input.MovePointer(100, 50);
  EXPECT_EQ(input.PopMouse(), (MouseSample{0, 100, 50}));
  input.PushButtons(1, 300, 150);
  input.MovePointer(305, 152);
  input.PushButtons(0, 310, 155);
  input.MovePointer(400, 200);
  EXPECT_TRUE(input.Waiting());
  EXPECT_EQ(input.PopMouse(), (MouseSample{1, 300, 150}));
  EXPECT_EQ(input.PopMouse(), (MouseSample{0, 310, 155}));
  EXPECT_FALSE(input.Waiting());
  EXPECT_EQ(input.PopMouse(), (MouseSample{0, 400, 200}));  // now: nothing held, pointer moved on
}

// Each push carries the whole button mask, not just the button that changed: right 2 plus middle 4
// is 6.
TEST(WindowInput, HeldButtonStaysDownWhileThePointerMoves) {
  WindowInput input;
  input.PushButtons(2, 10, 10);
  input.PushButtons(6, 12, 10);  // middle joins the right
  EXPECT_EQ(input.PopMouse().buttons, 2);
  EXPECT_EQ(input.PopMouse().buttons, 6);
  input.MovePointer(20, 30);
  EXPECT_EQ(input.PopMouse(), (MouseSample{6, 20, 30}));
}

// PopKey returns an empty text when nothing is queued, so an empty push must be dropped or it
// would look like the end of the queue.
TEST(WindowInput, KeysComeOutInOrderOneAPoll) {
  WindowInput input;
  input.PushKey("1");
  input.PushKey("");
  input.PushKey(FunctionKey(2));
  EXPECT_EQ(input.PopKey(), "1");
  EXPECT_EQ(input.PopKey(), FunctionKey(2));
  EXPECT_EQ(input.PopKey(), "");
  EXPECT_FALSE(input.Waiting());
}

// The exit keys queue up behind "x", so keys typed before the close are still read first.
TEST(WindowInput, FirstCloseAsksToExitSecondEnds) {
  WindowInput input;
  input.PushKey("x");
  input.Close();
  EXPECT_FALSE(input.Ended());
  EXPECT_EQ(input.PopKey(), "x");
  EXPECT_EQ(input.PopKey(), FunctionKey(6));
  EXPECT_EQ(input.PopKey(), "\r");
  input.Close();
  EXPECT_TRUE(input.Ended());
}

}  // namespace
}  // namespace zav
