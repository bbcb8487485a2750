#pragma once
// Waiting for what another program does, with a deadline that ends the wait when it
// never happens.
#include <windows.h>

namespace zelvar::bench {

// How long every step waits for what must come: long enough for any machine.
inline constexpr DWORD kStepMilliseconds = 15000;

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

}  // namespace zelvar::bench
