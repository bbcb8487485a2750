#pragma once
// Waiting in a Windows suite for something to happen, with a deadline that ends the wait
// when it never does. The deadlines are generous: a busy machine only makes a wait longer.
#include <windows.h>

#include <functional>

namespace zelvar::test_support {

inline constexpr DWORD kWaitMilliseconds = 5000;

// Sees each message the pump handled and how many milliseconds its handling took.
using DispatchObserver = std::function<void(const MSG& message, ULONGLONG took)>;

// Handles this thread's messages until `done` answers true or the time is up; answers
// `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = kWaitMilliseconds,
               const DispatchObserver& onDispatched = {});

// Handles this thread's messages for a while: those waiting and those that come meanwhile.
void PumpFor(DWORD milliseconds);

// Waits until `done` answers true or the time is up without handling any message, so
// that none of this thread's timers runs meanwhile; answers `done`.
bool WaitUntil(const std::function<bool()>& done, DWORD milliseconds = kWaitMilliseconds);

}  // namespace zelvar::test_support
