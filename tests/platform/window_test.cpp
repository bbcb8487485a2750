// The window base under Wine: what a handler that throws leaves behind, and what a
// window sees of itself while it is being destroyed.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/failure_reporter_win.h"
#include "tray/tray_test_support.h"

namespace zelvar {
namespace {

constexpr UINT kFail = WM_APP + 7;

class ProbeWindow final : public Window {
 public:
  bool Make() { return Create({L"ZelvarWindowProbe"}, L"probe", {}); }
  void Close() { Destroy(); }

  std::string failWith;  // the next WM_SETTEXT and kFail throw this
  std::vector<HWND> seenInTeardown;
  int textLengthInTeardown = -1;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if ((message == WM_SETTEXT || message == kFail) && !failWith.empty()) throw std::runtime_error(failWith);
    if (message == WM_DESTROY) {
      seenInTeardown.push_back(Handle());
      textLengthInTeardown = static_cast<int>(DefaultHandling(WM_GETTEXTLENGTH, 0, 0));
    }
    if (message == WM_NCDESTROY) seenInTeardown.push_back(Handle());
    return DefaultHandling(message, wParam, lParam);
  }
};

TEST(WindowFailures, AreShownOnceFromTheMessageLoopAndTheMessageStillGetsItsDefaultHandling) {
  std::vector<std::wstring> shown;
  const FailureReporter reporter([&shown](const std::wstring& text) { shown.push_back(text); });
  ProbeWindow window;
  ASSERT_TRUE(window.Make());
  window.failWith = "the poll failed";

  ::SetWindowTextW(window.Handle(), L"new caption");
  EXPECT_TRUE(shown.empty()) << "not from inside the failed procedure";
  wchar_t caption[32]{};
  ::GetWindowTextW(window.Handle(), caption, 32);
  EXPECT_STREQ(caption, L"new caption") << "the default handling ran all the same";

  for (int tick = 0; tick < 5; ++tick) ::SendMessageW(window.Handle(), kFail, 0, 0);
  ASSERT_TRUE(test::PumpUntil([&] { return !shown.empty(); }));
  window.failWith = "another failure";
  ::SendMessageW(window.Handle(), kFail, 0, 0);
  ASSERT_TRUE(test::PumpUntil([&] { return shown.size() == 2; }));
  // A failure already told is not told again, however often it comes back.
  window.failWith = "the poll failed";
  ::SendMessageW(window.Handle(), kFail, 0, 0);
  test::PumpFor(100);  // nothing to wait for but the absence of a third showing
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"the poll failed", L"another failure"}));
}

TEST(WindowTeardown, SeesItsOwnHandleUntilTheWindowIsGone) {
  ProbeWindow window;
  ASSERT_TRUE(window.Make());
  const HWND handle = window.Handle();
  window.Close();
  EXPECT_EQ(window.seenInTeardown, (std::vector<HWND>{handle, handle}));
  EXPECT_EQ(window.textLengthInTeardown, 5) << "the default handling reached the window itself";
  EXPECT_FALSE(window.Exists());
  EXPECT_FALSE(::IsWindow(handle));
}

}  // namespace
}  // namespace zelvar
