#include "minimode/minimode_panel_win.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

TEST(MiniModePanel, IsABorderlessTopmostPanelThatNeverTakesTheFocus) {
  MiniModePanel panel;
  ASSERT_TRUE(panel.CreateWindowAndShell());
  EXPECT_EQ(Application::Instance().MainForm(), &panel) << "made first, so the application's main form";
  EXPECT_FALSE(panel.Visible());

  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(panel.Handle(), GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(panel.Handle(), GWL_EXSTYLE));
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_EQ(::SendMessageW(panel.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);

  RECT client;
  ::GetClientRect(panel.Handle(), &client);
  EXPECT_EQ(client.right, ScaleToDpi(160, ::GetDpiForWindow(panel.Handle())));
}

// Showing the panel hides the taskbar button, which its handler does.
TEST(MiniModePanel, TellsWhenItIsShown) {
  MiniModePanel panel;
  ASSERT_TRUE(panel.CreateWindowAndShell());
  int shown = 0;
  panel.OnShow = [&shown](Component&) { ++shown; };
  panel.Show();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(panel.Visible());
  EXPECT_NE(::GetForegroundWindow(), panel.Handle());
}

}  // namespace
}  // namespace zelvar
