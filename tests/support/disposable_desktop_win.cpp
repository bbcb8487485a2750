/*
 * Skips every case of the program unless ZELVAR_DISPOSABLE_DESKTOP holds exactly "1": the gate is
 * a gtest environment, and a skip in its SetUp, which runs before any case, skips them all.
 */
#include "support/disposable_desktop_win.h"

#include <windows.h>

#include <string_view>

namespace zelvar::test_support {
namespace {

bool DesktopIsDisposable() {
  wchar_t value[8] = {};
  const DWORD length = ::GetEnvironmentVariableW(kDisposableDesktopVariable, value, std::size(value));
  // The call returns the length without the terminator when the value fits, and the size it needs
  // when it doesn't. So a value of 8 or more characters fails the first test, and an unset or
  // empty variable never compares equal to "1".
  return length < std::size(value) && std::wstring_view(value, length) == L"1";
}

}  // namespace

void DisposableDesktopGate::SetUp() {
  if (DesktopIsDisposable()) return;
  // ctest knows a skipped suite by the words "desktop is not declared disposable".
  GTEST_SKIP() << "Every case skipped: this desktop is not declared disposable.\n"
                  "These suites write the player's uninstall entry under HKEY_LOCAL_MACHINE, take\n"
                  "system-wide hotkeys (F8 to F11 among them), put icons in the tray, and press keys\n"
                  "and click the mouse. Run them where that harms nobody and say so with\n"
                  "ZELVAR_DISPOSABLE_DESKTOP=1: scripts/wine-run.sh does so for the private Wine\n"
                  "prefix and display it gives each program; on Windows, use a throwaway virtual\n"
                  "machine.";
}

}  // namespace zelvar::test_support
