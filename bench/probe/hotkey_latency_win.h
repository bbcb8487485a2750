#pragma once
// The time from a hotkey pressed as its user presses it (the key injected into the
// system's input) to the command it sends appearing in the demo player's log.
#include <string>
#include <vector>

namespace zelvar::bench {

// Presses Ctrl+F11 (5 s forward) and Ctrl+F10 (5 s back) in turn, so that the track
// stays where it is, `presses` times in all, a fifth of a second or so apart so that the
// presses fall on every moment of a 20 ms poll; answers each press's milliseconds.
// Throws std::runtime_error when a command does not reach the log within the step time.
std::vector<double> HotkeyLatencies(const std::wstring& logFile, int presses);

}  // namespace zelvar::bench
