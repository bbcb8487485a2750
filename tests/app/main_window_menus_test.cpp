// The check marks of the main window's File menu and of the tray menu, read in process
// where the menus can be asked: the end-to-end suite cannot read another process's
// menus under Wine, so it checks what choosing the items does, and this suite checks
// what they show.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/about_window_win.h"
#include "app/main_window_win.h"
#include "minimode/minimode_panel_win.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

using test_support::DemoPlayer;
using test_support::PumpUntil;

// Positions count separators, as the menus hold them.
constexpr UINT kFileMenu = 0;
constexpr UINT kFileMiniMode = 2;
constexpr UINT kFilePlayerRunning = 8;
constexpr UINT kTrayMiniMode = 1;
constexpr UINT kTrayPlayerRunning = 2;
// The indicator refreshes once a second.
constexpr DWORD kRefreshMilliseconds = 5000;

bool CheckedAt(HMENU menu, UINT position) {
  const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

class MainWindowMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(panel.CreateWindowAndShell());
    ASSERT_TRUE(window.CreateWindowAndControls());
    window.NotifyLoaded();
    window.Logic().OnCreated();
    ASSERT_TRUE(about.CreateWindowAndControls());
    fileMenu = ::GetSubMenu(::GetMenu(window.Handle()), kFileMenu);
    trayMenu = window.TrayMenu().Handle();
    ASSERT_NE(fileMenu, nullptr);
    ASSERT_NE(trayMenu, nullptr);
  }

  bool PlayerShownRunning() const {
    const bool file = CheckedAt(fileMenu, kFilePlayerRunning);
    EXPECT_EQ(file, CheckedAt(trayMenu, kTrayPlayerRunning)) << "the two items disagree";
    return file;
  }

  MiniModePanel panel;
  AboutWindow about;
  // Start-up does not run, so no file is read or written there.
  MainWindow window{about, {{test_support::FreshTemporaryFolder(L"menus").wstring() + L"\\"}}};
  HMENU fileMenu = nullptr;
  HMENU trayMenu = nullptr;
};

TEST_F(MainWindowMenusTest, MenusHoldTheirItemsWithSeparatorsCounted) {
  EXPECT_EQ(::GetMenuItemCount(fileMenu), 11);
  EXPECT_EQ(::GetMenuItemCount(trayMenu), 7);
}

TEST_F(MainWindowMenusTest, ThePlayerRunningItemsFollowThePlayerWithinARefresh) {
  EXPECT_FALSE(PlayerShownRunning());
  {
    DemoPlayer player;
    EXPECT_TRUE(PumpUntil([&] { return PlayerShownRunning(); }, kRefreshMilliseconds));
  }
  EXPECT_TRUE(PumpUntil([&] { return !PlayerShownRunning(); }, kRefreshMilliseconds));
}

TEST_F(MainWindowMenusTest, TheMiniModeItemsFollowThePanel) {
  for (int toggle = 0; toggle < 2; ++toggle) {
    window.Logic().ToggleMiniMode();
    PumpUntil([] { return false; }, 0);
    const bool shown = panel.Visible();
    EXPECT_EQ(CheckedAt(fileMenu, kFileMiniMode), shown) << toggle;
    EXPECT_EQ(CheckedAt(trayMenu, kTrayMiniMode), shown) << toggle;
  }
}

}  // namespace
}  // namespace zelvar
