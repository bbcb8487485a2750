/*
 * Checks the two label widgets inside a WidgetHost. A LinkLabel shows kRed while the mouse is over
 * it and kBlue otherwise, and it reports BN_CLICKED under its own id for a mouse release, Enter or
 * Space. A Label shrinks to its text and keeps the chosen edge where it was created.
 */
#include "widgets/label_win.h"

#include <gtest/gtest.h>

#include "widget_host.h"

namespace zelvar {
namespace {

using test::At;

TEST(LinkLabel, RedOnlyWhileTheMouseIsOverIt) {
  test::WidgetHost host;
  LinkLabel freeSoftware;
  // A second link shows that hovering over one label leaves the other's colour unchanged.
  LinkLabel plugin;
  ASSERT_TRUE(freeSoftware.CreateIn(host.Handle(), 1, PixelRect{10, 10, 100, 16}));
  ASSERT_TRUE(plugin.CreateIn(host.Handle(), 2, PixelRect{10, 30, 100, 16}));
  EXPECT_EQ(freeSoftware.TextColour(), LinkLabel::kBlue);

  ::SendMessageW(freeSoftware.Handle(), WM_MOUSEMOVE, 0, At(3, 3));
  EXPECT_EQ(freeSoftware.TextColour(), LinkLabel::kRed);
  EXPECT_EQ(plugin.TextColour(), LinkLabel::kBlue);

  ::SendMessageW(freeSoftware.Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(freeSoftware.TextColour(), LinkLabel::kBlue);
}

TEST(LinkLabel, ClickedByMouseOrByEnterAndSpace) {
  test::WidgetHost host;
  LinkLabel link;
  ASSERT_TRUE(link.CreateIn(host.Handle(), 7, PixelRect{10, 10, 100, 16}, WS_TABSTOP));
  ::SendMessageW(link.Handle(), WM_LBUTTONUP, 0, At(3, 3));
  ::SendMessageW(link.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  ::SendMessageW(link.Handle(), WM_KEYDOWN, VK_SPACE, 0);
  ::SendMessageW(link.Handle(), WM_KEYDOWN, 'A', 0);
  // The mouse release, Enter and Space give three notifications; the 'A' key gives none.
  ASSERT_EQ(host.notifications.size(), 3u);
  for (const test::Notification& n : host.notifications) {
    EXPECT_EQ(n.id, 7);
    EXPECT_EQ(n.code, BN_CLICKED);
  }
}

TEST(Label, FitsItsTextKeepingTheAnchoredEdge) {
  test::WidgetHost host;
  Label left;
  Label right;
  ASSERT_TRUE(left.CreateIn(host.Handle(), 1, PixelRect{20, 10, 300, 16}));
  ASSERT_TRUE(right.CreateIn(host.Handle(), 2, PixelRect{20, 40, 300, 16}));
  for (Label* label : {&left, &right}) ::SetWindowTextW(label->Handle(), L"Get money and gifts");
  left.FitToText(Label::Anchor::Left);
  right.FitToText(Label::Anchor::Right);

  const auto placeOf = [&host](const Label& label) {
    RECT rect;
    ::GetWindowRect(label.Handle(), &rect);
    ::MapWindowPoints(nullptr, host.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const RECT leftPlace = placeOf(left);
  const RECT rightPlace = placeOf(right);
  EXPECT_EQ(leftPlace.left, 20);
  // Both labels were created at x 20 with width 300, so the right-anchored one must keep its right
  // edge at 320 while its left edge moves.
  EXPECT_EQ(rightPlace.right, 320);
  EXPECT_GE(leftPlace.right - leftPlace.left, left.TextExtent().cx);
  EXPECT_LT(leftPlace.right - leftPlace.left, 300);
  // The same text fits to the same width whichever edge is anchored.
  EXPECT_EQ(leftPlace.right - leftPlace.left, rightPlace.right - rightPlace.left);
}

}  // namespace
}  // namespace zelvar
