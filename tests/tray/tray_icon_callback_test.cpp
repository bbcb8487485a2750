// The callback message posted to the shared window as the shell posts it, and what the
// tray icon makes of it.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/image_list.h"
#include "widgets/popup_menu_win.h"
#include "tray_icon_fixture.h"

namespace zelvar {
namespace {

using test::PumpFor;
using test::PumpUntil;
using test::TrayIconTest;
using Log = std::vector<std::string>;

// One case: whether the icon is enabled, the notifications posted in order, and the whole log they
// must give.
struct CallbackCase {
  const char* name;
  bool enabled;
  std::vector<UINT> notifications;
  Log expected;
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const CallbackCase& c, std::ostream* out) { *out << c.name; }

class TrayIconCallbackTest : public TrayIconTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(TrayIconCallbackTest, RaisesTheEventsOfTheNotifications) {
  const CallbackCase& c = GetParam();
  icon.SetEnabled(c.enabled);
  // Each notification is posted as the shell's callback message; LogAfter waits for the expected
  // count and 50 ms more, so an extra entry also fails the test.
  for (const UINT notification : c.notifications) Post(notification);
  EXPECT_EQ(LogAfter(c.expected.size()), c.expected);
}

// Without a double-click handler the click comes between down and up, a double click adds dblclick
// but no second click, a right button with no menu is only down and up, and a disabled icon drops
// the mouse but still reports the balloon.
INSTANTIATE_TEST_SUITE_P(
    Shell, TrayIconCallbackTest,
    ::testing::Values(
        CallbackCase{"LeftClick", true, {WM_LBUTTONDOWN, WM_LBUTTONUP}, {"down left", "click", "up left"}},
        CallbackCase{"DoubleClickIsOneClickAndOneDoubleClick",
                     true,
                     {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
                     {"down left", "click", "up left", "dblclick", "up left"}},
        CallbackCase{"RightButtonWithoutMenu", true, {WM_RBUTTONDOWN, WM_RBUTTONUP}, {"down right", "up right"}},
        CallbackCase{"MiddleButton", true, {WM_MBUTTONDOWN, WM_MBUTTONUP}, {"down middle", "up middle"}},
        CallbackCase{"MoveWithoutEnterExitEvents", true, {WM_MOUSEMOVE}, {"move"}},
        CallbackCase{"Balloons",
                     true,
                     {NIN_BALLOONSHOW, NIN_BALLOONHIDE, NIN_BALLOONTIMEOUT, NIN_BALLOONUSERCLICK},
                     {"balloon shown", "balloon hidden", "balloon timed out", "balloon clicked"}},
        CallbackCase{"DisabledDropsTheMouseButNotTheBalloon",
                     false,
                     {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                      WM_MOUSEMOVE, NIN_BALLOONUSERCLICK},
                     {"balloon clicked"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayIconTest, MouseEventsCarryTheButtonAndWhereThePointerIs) {
  // The event reports where the pointer is, not a position from the message, so the pointer is
  // first put at a known spot.
  ASSERT_TRUE(::SetCursorPos(321, 234));
  MouseButton button = mbLeft;
  ShiftState shift = 0;
  POINT at{};
  icon.OnMouseDown = [&](Component&, MouseButton b, ShiftState s, int x, int y) {
    button = b;
    shift = s;
    at = {x, y};
  };
  Post(WM_MBUTTONDOWN);
  // x stays 0 until the handler runs, and it then becomes 321.
  ASSERT_TRUE(PumpUntil([&] { return at.x != 0; }));
  EXPECT_EQ(button, mbMiddle);
  // Of the button bits only the middle one may be set; other shift bits are masked off.
  EXPECT_EQ(shift & (ssLeft | ssRight | ssMiddle), ssMiddle);
  EXPECT_EQ(at.x, 321);
  EXPECT_EQ(at.y, 234);
}

class DoubleClickHandlerTest : public TrayIconTest {
 protected:
  // Binding any OnDblClick handler makes each single click wait for the double-click time.
  DoubleClickHandlerTest() {
    icon.OnDblClick = [](Component&) {};
  }
  // The system double-click time in milliseconds, read once when the fixture is built.
  const DWORD doubleClickTime = ::GetDoubleClickTime();
};

TEST_F(DoubleClickHandlerTest, AClickWaitsForTheDoubleClickTime) {
  const ULONGLONG pressed = ::GetTickCount64();
  Post(WM_LBUTTONDOWN);
  Post(WM_LBUTTONUP);
  // A quarter of the wait in, only down and up may be in the log.
  PumpFor(doubleClickTime / 4);
  EXPECT_EQ(log, (Log{"down left", "up left"}));
  // The click may take up to 2000 ms beyond the double-click time before the test gives up.
  ASSERT_EQ(LogAfter(3, doubleClickTime + 2000), (Log{"down left", "up left", "click"}));
  // Window timers may come a tick early, never much more.
  EXPECT_GE(::GetTickCount64() - pressed, doubleClickTime - 20);
}

TEST_F(DoubleClickHandlerTest, ADoubleClickIsNoClick) {
  for (const UINT notification : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
    Post(notification);
  }
  // Pumping past the double-click time lets a pending click show if it were still raised.
  PumpFor(doubleClickTime + 300);
  EXPECT_EQ(log, (Log{"down left", "up left", "dblclick", "up left"}));
}

// A menu opened from the tray runs its own loop inside the callback; a thread timer
// looks at it from in there and closes it, or picks its first item.
struct OpenMenu {
  // Set on the first tick that finds a visible menu, so that rect and the choice are taken once.
  bool seen = false;
  RECT rect{};
  bool choose = false;
  // Ticks counted after the menu was first seen, at 20 ms each, so 100 is about two seconds.
  int ticksOpen = 0;
};
// Global because a timer procedure receives no pointer of the test's own.
OpenMenu openMenu;

void CALLBACK LookAtMenu(HWND, UINT, UINT_PTR, DWORD) {
  // #32768 is the window class of popup menus.
  const HWND menu = ::FindWindowW(L"#32768", nullptr);
  if (!menu || !::IsWindowVisible(menu)) return;
  if (openMenu.seen) {
    // A menu that did not close as asked must not hold the test forever.
    if (++openMenu.ticksOpen > 100) ::EndMenu();
    return;
  }
  openMenu.seen = true;
  ::GetWindowRect(menu, &openMenu.rect);
  // Posted rather than sent, so the menu's own loop takes Down and then Enter in order.
  if (openMenu.choose) {
    ::PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    ::PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  } else {
    ::EndMenu();
  }
}

struct PopupCase {
  const char* name;
  UINT press;
  bool leftPopup;
  bool choose;
};

void PrintTo(const PopupCase& c, std::ostream* out) { *out << c.name; }

class TrayIconPopupTest : public TrayIconTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(TrayIconPopupTest, OpensTheMenuAtThePointer) {
  const PopupCase& c = GetParam();
  PopupMenu menu(&form, "trayMenu_");
  menu.Add(L"Show", [&](MenuItem&) { log.push_back("Show"); });
  menu.Add(L"Exit", [&](MenuItem&) { log.push_back("Exit"); });
  icon.SetPopupMenu(&menu);
  icon.SetLeftPopup(c.leftPopup);
  ASSERT_TRUE(::SetCursorPos(400, 300));
  openMenu = OpenMenu{};
  openMenu.choose = c.choose;
  // A thread timer with no window is handled by whichever message loop runs on this thread, the
  // menu's modal loop included.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &LookAtMenu);

  Post(c.press);
  // When no menu window is found, IsWindowVisible of null answers false, so that also counts as
  // closed.
  const bool closed = PumpUntil([&] { return openMenu.seen && !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); });
  ::KillTimer(nullptr, timer);
  ASSERT_TRUE(openMenu.seen);
  EXPECT_TRUE(closed);
  // The menu's top-left corner must be at the pointer set above.
  EXPECT_EQ(openMenu.rect.left, 400);
  EXPECT_EQ(openMenu.rect.top, 300);
  EXPECT_EQ(menu.PopupComponent(), &icon);
  // Lets the command of a chosen item reach the log before it is checked.
  PumpFor(50);
  const std::string button = c.press == WM_RBUTTONDOWN ? "down right" : "down left";
  // Only the press is posted, so the log holds its down entry and, when an item was chosen, Show.
  EXPECT_EQ(log, (c.choose ? Log{button, "Show"} : Log{button}));
}

INSTANTIATE_TEST_SUITE_P(Shell, TrayIconPopupTest,
                         ::testing::Values(PopupCase{"RightPressClosedWithoutChoice", WM_RBUTTONDOWN, false, false},
                                           PopupCase{"RightPressChoosingAnItem", WM_RBUTTONDOWN, false, true},
                                           PopupCase{"LeftPressWithLeftPopup", WM_LBUTTONDOWN, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayIconTest, ADoubleClickRunsTheMenusTopmostDefaultItem) {
  PopupMenu menu(&form, "trayMenu_");
  menu.Add(L"Show", [&](MenuItem&) { log.push_back("Show"); });
  // Hide and Exit are both default; Hide is the topmost, so it alone must run.
  menu.Add(L"Hide", [&](MenuItem&) { log.push_back("Hide"); }).SetDefault(true);
  menu.Add(L"Exit", [&](MenuItem&) { log.push_back("Exit"); }).SetDefault(true);
  icon.SetPopupMenu(&menu);
  Post(WM_LBUTTONDBLCLK);
  EXPECT_EQ(LogAfter(2), (Log{"dblclick", "Hide"}));

  // Not when the menu opens itself on the left button, nor when it opens only by hand.
  log.clear();
  // With the menu opening on the left button, a double click must not run the default item.
  icon.SetLeftPopup(true);
  Post(WM_LBUTTONDBLCLK);
  EXPECT_EQ(LogAfter(1), Log{"dblclick"});
  log.clear();
  icon.SetLeftPopup(false);
  // With auto popup off the default item must not run either.
  menu.SetAutoPopup(false);
  Post(WM_LBUTTONDBLCLK);
  EXPECT_EQ(LogAfter(1), Log{"dblclick"});
}

TEST_F(TrayIconTest, ThePointerEntersWithItsFirstMoveAndLeavesWhenItMovesAway) {
  // Without this a move gives no enter or exit, as the MoveWithoutEnterExitEvents case shows.
  icon.SetWantEnterExitEvents(true);
  ASSERT_TRUE(::SetCursorPos(200, 200));
  Post(WM_MOUSEMOVE);
  Post(WM_MOUSEMOVE);
  EXPECT_EQ(LogAfter(3), (Log{"enter", "move", "move"}));
  // No notification is posted here, so the exit comes from the icon noticing the pointer away on
  // its own.
  ASSERT_TRUE(::SetCursorPos(600, 500));
  EXPECT_EQ(LogAfter(4), (Log{"enter", "move", "move", "exit"}));
  // After an exit the next move enters again before it is reported.
  Post(WM_MOUSEMOVE);
  EXPECT_EQ(LogAfter(6), (Log{"enter", "move", "move", "exit", "enter", "move"}));
}

TEST_F(TrayIconTest, CyclingShowsEachPictureOfTheListInTurn) {
  ImageList pictures(16, 16);
  for (const auto* name : {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING}) {
    pictures.Add(::LoadIconW(nullptr, name));
  }
  icon.SetIconList(&pictures);
  // 7 is past the three pictures, so the index is held at 2.
  icon.SetIconIndex(7);
  EXPECT_EQ(icon.IconIndex(), 2);  // clamped to the last picture

  std::vector<int> steps;
  icon.OnCycle = [&](Component&, int nextIndex) { steps.push_back(nextIndex); };
  const int modifiesBefore = shell.Count(test::ShellCall::Modify);
  icon.SetCycleInterval(20);
  icon.SetCycleIcons(true);
  ASSERT_TRUE(PumpUntil([&] { return steps.size() >= 4; }));
  icon.SetCycleIcons(false);
  // OnCycle receives the index that comes next, wrapping from 2 back to 0.
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 4), (std::vector<int>{1, 2, 0, 1}));
  // Each step must reach the shell as at least one Modify call.
  EXPECT_GE(shell.Count(test::ShellCall::Modify) - modifiesBefore, 4);
  const std::size_t stepsWhenStopped = steps.size();
  // 100 ms is five intervals of 20 ms, and none may bring a step after cycling is off.
  PumpFor(100);
  EXPECT_EQ(steps.size(), stepsWhenStopped);
}

}  // namespace
}  // namespace zelvar
