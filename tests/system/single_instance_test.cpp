// The guard against a second copy, with another process standing in for the first copy:
// the demo player's window plays the other copy's application window (its class and
// its caption are what the guard is given to look for).
#include "system/single_instance_win.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/unique_handle.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"
#include "system/instance_name.h"

namespace zelvar {
namespace {

using test_support::DemoPlayer;
using test_support::WaitUntil;

constexpr wchar_t kOtherCopyClass[] = L"Winamp v1.x";

std::wstring CaptionOf(HWND window) {
  std::wstring caption(256, L'\0');
  caption.resize(static_cast<std::size_t>(::GetWindowTextW(window, caption.data(), 256)));
  return caption;
}

bool Marked(const std::wstring& title) { return ::GlobalFindAtomW(InstanceName(title).c_str()) != 0; }

TEST(SingleInstance, FindsAnotherCopyByItsApplicationWindowInAnotherProcessOnly) {
  DemoPlayer other;
  const std::wstring title = CaptionOf(other.Window());
  ASSERT_FALSE(title.empty());
  {
    const SingleInstance guard(title, kOtherCopyClass);
    EXPECT_EQ(guard.OtherCopy(), other.Window());
    EXPECT_TRUE(Marked(title));
  }
  EXPECT_FALSE(Marked(title)) << "the mark goes with the copy";

  // A window of that caption but another class (a folder named so, say), and this
  // process's own window of the class, are no other copy.
  const UniqueWindow sameCaption(
      ::CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(SingleInstance(title, L"STATIC").OtherCopy(), nullptr);
  EXPECT_EQ(SingleInstance(L"no such caption", kOtherCopyClass).OtherCopy(), nullptr);
}

TEST(SingleInstance, AMarkLeftByAKilledCopyStopsNoStart) {
  const std::wstring title = L"Zelvar guard test";
  const ATOM stale = ::GlobalAddAtomW(InstanceName(title).c_str());  // a killed copy's
  {
    const SingleInstance guard(title, kOtherCopyClass);
    EXPECT_EQ(guard.OtherCopy(), nullptr);
  }
  EXPECT_TRUE(Marked(title)) << "the count stays as the killed copy left it";
  ::GlobalDeleteAtom(stale);
}

TEST(SingleInstance, BringsAMinimisedCopyBackRestored) {
  DemoPlayer other;
  ::ShowWindow(other.Window(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(other.Window()) != FALSE; }));
  const SingleInstance guard(CaptionOf(other.Window()), kOtherCopyClass);
  guard.BringOtherCopyForward();
  EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(other.Window()) == FALSE; }));
}

}  // namespace
}  // namespace zelvar
