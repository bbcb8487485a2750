/*
 * Checks ToolPanel inside a WidgetHost window. The panel is created hidden and slides out to the
 * width of its last placed rectangle and back in on message-driven timing. Tests therefore pump
 * messages until the shown width or visibility settles. Its page turns clicks on the caption's
 * close area into OnCloseClick and passes its controls' commands up to the top-level window.
 */
#include "widgets/tool_panel_win.h"

#include <gtest/gtest.h>

#include "widget_host.h"

namespace zelvar {
namespace {

int ShownWidth(const ToolPanel& panel) {
  RECT rect;
  ::GetWindowRect(panel.Handle(), &rect);
  // A hidden panel counts as width 0, whatever its rectangle.
  return ::IsWindowVisible(panel.Handle()) ? rect.right - rect.left : 0;
}

class ToolPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(panel.CreateIn(host.Handle()));
    // 300 at 96 DPI is the full width the slide must reach.
    panel.Place(PixelRect{24, 0, 300, 400}, nullptr, 96);
  }

  test::WidgetHost host;
  ToolPanel panel{L"Basic Options"};
};

TEST_F(ToolPanelTest, StartsInAndSlidesOutToItsFullWidthAndBackIn) {
  EXPECT_FALSE(::IsWindowVisible(panel.Handle()));
  EXPECT_FALSE(panel.IsOut());

  panel.SlideOut();
  // IsOut reports where the panel is headed, so it is true before any message is pumped.
  EXPECT_TRUE(panel.IsOut()) << "out as soon as it is on its way";
  ASSERT_TRUE(test::PumpUntil([this] { return ShownWidth(panel) == 300; }));
  RECT page;
  ::GetWindowRect(panel.Page(), &page);
  ::MapWindowPoints(nullptr, panel.Handle(), reinterpret_cast<POINT*>(&page), 2);
  EXPECT_EQ(page.left, 0) << "the page stands whole in the panel";

  panel.SlideIn();
  EXPECT_FALSE(panel.IsOut());
  EXPECT_TRUE(test::PumpUntil([this] { return !::IsWindowVisible(panel.Handle()); }));
}

TEST_F(ToolPanelTest, ANewPlaceKeepsAPanelThatIsOutOut) {
  panel.SlideOut();
  // No messages are pumped here, so Place itself must size a panel that is out to the new width of
  // 600.
  panel.Place(PixelRect{48, 0, 600, 800}, nullptr, 192);
  EXPECT_EQ(ShownWidth(panel), 600) << "a slide under way ends at the new size";
}

TEST_F(ToolPanelTest, TheCaptionsCloseButtonAsksToClose) {
  int asked = 0;
  panel.OnCloseClick = [&asked](ToolPanel&) { ++asked; };
  panel.SlideOut();
  ::SendMessageW(panel.Page(), WM_LBUTTONUP, 0, test::At(10, 10));
  EXPECT_EQ(asked, 0) << "the caption's text is no button";
  ::SendMessageW(panel.Page(), WM_LBUTTONUP, 0, test::At(290, 10));
  EXPECT_EQ(asked, 1);
}

// The page hands what its controls report to the top-level window.
TEST_F(ToolPanelTest, ControlsOnThePageReachTheTopLevelWindow) {
  ::SendMessageW(panel.Page(), WM_COMMAND, MAKEWPARAM(321, BN_CLICKED), reinterpret_cast<LPARAM>(panel.Page()));
  ASSERT_EQ(host.notifications.size(), 1u);
  EXPECT_EQ(host.notifications[0].id, 321);
}

}  // namespace
}  // namespace zelvar
