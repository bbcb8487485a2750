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

}  // namespace
}  // namespace zelvar
