#include "support/message_pump_win.h"

#include <algorithm>

namespace zelvar::test_support {
namespace {

constexpr DWORD kPollMilliseconds = 10;

DWORD UntilNextPoll(ULONGLONG now, ULONGLONG until) {
  return static_cast<DWORD>(std::min<ULONGLONG>(until - now, kPollMilliseconds));
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds, const DispatchObserver& onDispatched) {
  const ULONGLONG until = ::GetTickCount64() + milliseconds;
  for (;;) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      const ULONGLONG start = ::GetTickCount64();
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
      const ULONGLONG end = ::GetTickCount64();
      if (onDispatched) onDispatched(message, end - start);
      // Checked after every message: a steady stream of them, a fast timer's say, must
      // neither hold the wait past its time nor past the moment it is met.
      if (done()) return true;
      if (end >= until) break;
    }
    if (done()) return true;
    const ULONGLONG now = ::GetTickCount64();
    if (now >= until) return false;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, UntilNextPoll(now, until), QS_ALLINPUT);
  }
}

void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

bool WaitUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const ULONGLONG until = ::GetTickCount64() + milliseconds;
  for (;;) {
    if (done()) return true;
    const ULONGLONG now = ::GetTickCount64();
    if (now >= until) return false;
    ::Sleep(UntilNextPoll(now, until));
  }
}

}  // namespace zelvar::test_support
