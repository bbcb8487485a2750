#include "minimode/minimode_panel_win.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

TEST(Form2, IsABorderlessTopmostPanelThatNeverTakesTheFocus) {
  MiniModePanel form2;
  ASSERT_TRUE(form2.CreateWindowAndShell());
  EXPECT_EQ(Application::Instance().MainForm(), &form2) << "made first, so the application's main form";
  EXPECT_FALSE(form2.Visible());

  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(form2.Handle(), GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(form2.Handle(), GWL_EXSTYLE));
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_EQ(::SendMessageW(form2.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);

  RECT client;
  ::GetClientRect(form2.Handle(), &client);
  EXPECT_EQ(client.right, ScaleToDpi(160, ::GetDpiForWindow(form2.Handle())));
}

// Showing the panel hides the taskbar button, which its handler does.
TEST(Form2, TellsWhenItIsShown) {
  MiniModePanel form2;
  ASSERT_TRUE(form2.CreateWindowAndShell());
  int shown = 0;
  form2.OnShow = [&shown](Component&) { ++shown; };
  form2.Show();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(form2.Visible());
  EXPECT_NE(::GetForegroundWindow(), form2.Handle());
}

}  // namespace
}  // namespace zelvar
