#include "input/list_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_app.h"
#include "platform/keys.h"

namespace zav {
namespace {

using testing_support::HeadlessApp;

TEST(NextItem, MovesAndWrapsEighteenToAColumn) {
  struct Case {
    int current, key, count, next;
  };
  const Case cases[] = {
      {1, kScanUp, 8, 8},      {8, kScanDown, 8, 1},    {3, kScanLeft, 8, 3},
      {3, kScanRight, 8, 3},   {4, 'x', 8, 5},          {2, kScanUp, 8, 1},
      {5, kScanRight, 30, 23}, {23, kScanRight, 30, 5}, {15, kScanRight, 30, 15},
      {5, kScanLeft, 30, 23},  {23, kScanLeft, 30, 5},  {15, kScanLeft, 30, 15},
      {20, kScanLeft, 40, 2},  {2, kScanLeft, 40, 38},  {30, kScanDown, 30, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextItem(c.current, c.key, c.count), c.next)
        << c.current << " key " << c.key << " of " << c.count;
}

TEST(ItemAt, FillsAColumnDownToRow23) {
  const ListLayout layout{20, 5, 10, 43, 24};
  EXPECT_EQ(ItemAt(layout, 1).row, 7);
  EXPECT_EQ(ItemAt(layout, 17).row, 23);
  EXPECT_EQ(ItemAt(layout, 18).row, 7);
  EXPECT_EQ(ItemAt(layout, 18).column, 53);
}

TEST(ItemUnderClick, CountsRowsBelowTheTitleAndColumnsBySteps) {
  const ListLayout layout{30, 5, 10, 43, 24};
  EXPECT_EQ(ItemUnderClick(layout, 0, 84, 1.0), 1);
  EXPECT_EQ(ItemUnderClick(layout, 0, 140, 1.0), 5);
  EXPECT_EQ(ItemUnderClick(layout, 0, 14 * 7 - 1, 1.0), 1);
  EXPECT_EQ(ItemUnderClick(layout, 344, 84, 1.0), 19);
  EXPECT_LT(ItemUnderClick(layout, 0, 70, 1.0), 1);
}

const std::vector<std::string> kItems{"Select Problem", "First", "Second", "Third"};

TEST(PickFromList, ShowsTheListAndTheMarker) {
  HeadlessApp h("<Down>", {9});
  h.Start();
  EXPECT_THROW(PickFromList(h.app, kItems, {3, 5, 10, 43, 13}), InputExhausted);
  EXPECT_EQ(h.Row(5), "         Select Problem");
  EXPECT_EQ(h.Row(7), "           First");
  EXPECT_EQ(h.Row(8), "         >>Second");
  EXPECT_EQ(h.Row(9), "           Third");
}

TEST(PickFromList, ReturnsTheItemOnEnterAndClearsItsRows) {
  HeadlessApp h("<Up><Enter>", {9});
  h.Start();
  h.display.MoveCursor(14, 1);
  h.display.PrintText("below the list");
  EXPECT_EQ(PickFromList(h.app, kItems, {3, 5, 10, 43, 13}), 3);
  EXPECT_EQ(h.app.state.picked_item, 3);
  EXPECT_EQ(h.app.state.last_key, 13);
  for (int row = 5; row <= 13; ++row) EXPECT_EQ(h.Row(row), "") << row;
  EXPECT_EQ(h.Row(14), "below the list");
  EXPECT_EQ(h.display.TextWindowBottom(), 24);
}

TEST(PickFromList, TheEscapeEventReturnsTheCurrentItem) {
  HeadlessApp h("<Down><Esc>", {9});
  h.Start();
  h.app.state.screen_code = "S";
  EXPECT_EQ(PickFromList(h.app, kItems, {3, 5, 10, 43, 13}), 2);
  EXPECT_EQ(h.app.state.last_key, 254);
  EXPECT_EQ(h.app.state.queued_key, "\x1b");
}

TEST(PickFromList, AClickChoosesTheItemUnderIt) {
  HeadlessApp h("<cell 9 14>", {9});
  h.Start();
  h.app.state.screen_code = "S";
  EXPECT_EQ(PickFromList(h.app, kItems, {3, 5, 10, 43, 13}), 3);
}

TEST(PickFromList, AClickBelowTheItemsKeepsTheCurrentOne) {
  HeadlessApp h("<Down><cell 12 14>", {9});
  h.Start();
  h.app.state.screen_code = "S";
  EXPECT_EQ(PickFromList(h.app, kItems, {3, 5, 10, 43, 13}), 2);
}

}  // namespace
}  // namespace zav
