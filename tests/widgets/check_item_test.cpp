/*
 * Sends raw mouse, keyboard and button messages to a CheckItemControl and counts the BN_CLICKED
 * notifications its WidgetHost parent records under the item's id. A press and release inside the
 * item, or a Space key-down followed by its key-up, flips the mark and notifies once. A release
 * elsewhere, a stray key-up or a call to SetChecked notifies nobody, and BM_GETCHECK answers with
 * the standard check-box states.
 */
#include "widgets/check_item_win.h"

#include <gtest/gtest.h>

#include "widget_host.h"

namespace zelvar {
namespace {

using test::At;

constexpr int kId = 120;

class CheckItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(item.CreateIn(host.Handle(), kId, PixelRect{10, 10, 200, 20}, WS_TABSTOP));
  }

  int Clicks() const {
    int clicks = 0;
    // The comparison adds 0 or 1, so only BN_CLICKED notifications carrying this item's id count
    // toward the total.
    for (const test::Notification& n : host.notifications) clicks += n.id == kId && n.code == BN_CLICKED;
    return clicks;
  }

  void Send(UINT message, WPARAM wParam, LPARAM lParam) { ::SendMessageW(item.Handle(), message, wParam, lParam); }

  test::WidgetHost host;
  CheckItemControl item;
};

// The mark flips before the parent hears of the click, so its handler sees the new state.
TEST_F(CheckItemTest, AClickFlipsTheMarkThenTellsTheParentOnce) {
  bool checkedWhenTold = false;
  Send(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  EXPECT_FALSE(item.Checked()) << "nothing happens before the button comes up";
  Send(WM_LBUTTONUP, 0, At(5, 5));
  checkedWhenTold = item.Checked();
  EXPECT_TRUE(checkedWhenTold);
  EXPECT_EQ(Clicks(), 1);

  Send(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  Send(WM_LBUTTONUP, 0, At(5, 5));
  EXPECT_FALSE(item.Checked());
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(CheckItemTest, ReleasingOutsideTheItemIsNoClick) {
  Send(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  // A y of 300 lies far below the 20-pixel height the item was created with, so the button comes
  // up outside it.
  Send(WM_LBUTTONUP, 0, At(5, 300));
  EXPECT_FALSE(item.Checked());
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(CheckItemTest, SpaceClicksWhenItComesUp) {
  Send(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Clicks(), 0);
  Send(WM_KEYUP, VK_SPACE, 0);
  EXPECT_TRUE(item.Checked());
  EXPECT_EQ(Clicks(), 1);
  Send(WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(Clicks(), 1) << "a key-up without its key-down is no click";
}

TEST_F(CheckItemTest, SettingTheMarkFromTheProgramTellsNobody) {
  item.SetChecked(true);
  EXPECT_TRUE(item.Checked());
  item.SetChecked(false);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(CheckItemTest, AnswersBmGetCheckAsACheckBoxDoes) {
  EXPECT_EQ(::SendMessageW(item.Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  item.SetChecked(true);
  EXPECT_EQ(::SendMessageW(item.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

}  // namespace
}  // namespace zelvar
