#pragma once
// The windows of another program, found from outside by the process that owns them.
#include <windows.h>

namespace zelvar::bench {

// The process's top-level window of a class; nullptr when it has none. With
// `shownOnly` only a visible one counts.
HWND ProcessWindow(DWORD processId, const wchar_t* className, bool shownOnly = false);

// Returns once `done` answers true, asking every `every` milliseconds, or false when
// `milliseconds` have gone by first.
template <typename Done>
bool WaitFor(Done done, DWORD milliseconds, DWORD every = 5) {
  const ULONGLONG deadline = ::GetTickCount64() + milliseconds;
  for (;;) {
    if (done()) return true;
    if (::GetTickCount64() >= deadline) return false;
    ::Sleep(every);
  }
}

// How long every step waits for what must come: long enough for any machine.
inline constexpr DWORD kStepMilliseconds = 15000;

}  // namespace zelvar::bench
