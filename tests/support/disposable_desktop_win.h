#pragma once
// The Windows suites change the desktop they run on: they write the player's uninstall
// entry under HKEY_LOCAL_MACHINE, take F8 to F11 and other combinations as system-wide
// hotkeys, put icons in the tray, and press keys and click as if they were its user.
// So they run only where the environment says the desktop may be changed: where
// ZELVAR_DISPOSABLE_DESKTOP is 1. The Wine runner (scripts/wine-run.sh) sets it for the
// private Wine prefix and display it gives each program; on Windows itself, set it only
// inside a throwaway virtual machine.
#include <gtest/gtest.h>

namespace zelvar::test_support {

inline constexpr wchar_t kDisposableDesktopVariable[] = L"ZELVAR_DISPOSABLE_DESKTOP";

// Every Windows suite's main registers it: without the variable, no case runs, and the
// program says why.
class DisposableDesktopGate final : public ::testing::Environment {
 public:
  void SetUp() override;
};

}  // namespace zelvar::test_support
