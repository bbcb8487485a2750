#include "widgets/dialog_keys_win.h"

#include <gtest/gtest.h>

#include <memory>

#include "widget_host.h"

namespace zelvar {
namespace {

HWND MakeButton(HWND parent, int id, int y) {
  return ::CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 10, y, 80, 24,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Tab reaches the next control only through the dialog keys, since the message loop is
// a plain one.
TEST(DialogKeys, TabMovesTheFocusInAWindowThatHasThem) {
  test::WidgetHost host;
  const HWND first = MakeButton(host.Handle(), 10, 10);
  const HWND second = MakeButton(host.Handle(), 11, 40);
  ::SetForegroundWindow(host.Handle());
  const auto tabFrom = [&](HWND from) {
    ::SetFocus(from);
    ::PostMessageW(from, WM_KEYDOWN, VK_TAB, 0);
    ::PostMessageW(from, WM_KEYUP, VK_TAB, 0xC0000000);
    test::PumpFor(100);
    return ::GetFocus();
  };
  ASSERT_EQ((::SetFocus(first), ::GetFocus()), first) << "the window cannot take the focus here";

  EXPECT_EQ(tabFrom(first), first);
  {
    DialogKeys keys(host.Handle());
    EXPECT_EQ(tabFrom(first), second);
  }
  EXPECT_EQ(tabFrom(first), first) << "gone with the object";
}

// Keys reach a window's controls only while it is active; the keys are taken as the
// window's activation is reported, and given up with it.
TEST(DialogKeys, TakesTheKeysOnlyWhileTheWindowIsActive) {
  test::WidgetHost host;
  const HWND first = MakeButton(host.Handle(), 10, 10);
  MakeButton(host.Handle(), 11, 40);
  ::SetForegroundWindow(host.Handle());
  const auto tabMoves = [&] {
    ::SetFocus(first);
    ::PostMessageW(first, WM_KEYDOWN, VK_TAB, 0);
    ::PostMessageW(first, WM_KEYUP, VK_TAB, 0xC0000000);
    test::PumpFor(100);
    return ::GetFocus() != first;
  };
  ASSERT_EQ((::SetFocus(first), ::GetFocus()), first) << "the window cannot take the focus here";

  DialogKeys keys(host.Handle());
  keys.SetActive(false);
  EXPECT_FALSE(tabMoves());
  keys.SetActive(true);
  EXPECT_TRUE(tabMoves());
}

}  // namespace
}  // namespace zelvar
