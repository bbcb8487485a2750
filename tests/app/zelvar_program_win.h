#pragma once
// Zelvar.exe as its user has it: a copy of the build's program alone in a fresh folder
// under the temporary folder, started as the shell starts a program. The tests watch it
// from outside, through its windows, its tray icon and what the system tells of it.
// Its destructor ends it by force if it still runs and deletes the folder.
#include <windows.h>

#include <string>

#include "platform/unique_handle.h"

namespace zelvar::test {

class ZelvarProgram {
 public:
  // Returns once the program waits for input with its hotkeys registered and its icon
  // in the tray; throws std::runtime_error when it does not get there in a few seconds.
  ZelvarProgram();
  ~ZelvarProgram();
  ZelvarProgram(const ZelvarProgram&) = delete;
  ZelvarProgram& operator=(const ZelvarProgram&) = delete;

  bool Running() const;
  bool WaitForEnd(DWORD milliseconds) const;

  // The program's top-level window of a class; nullptr when it has none.
  HWND Window(const wchar_t* className) const;
  HWND MainWindow() const { return Window(L"ZelvarMain"); }
  HWND MiniModePanel() const { return Window(L"ZelvarMiniMode"); }
  // The window the shell sends the tray icon's mouse messages to, and the icon's id.
  HWND TrayIconWindow() const { return Window(L"ZelvarTrayIcons"); }
  static constexpr UINT kTrayIconId = 1;
  // A popup menu of the program that is open now; nullptr when none is.
  HWND OpenMenu() const;

  // The "WinAmp started" check box of the main window, as it answers BM_GETCHECK.
  bool PlayerIndicatorChecked() const;

 private:
  // Ends the program by force if it still runs and deletes its folder.
  void EndAndRemove();

  std::wstring folder_;
  UniqueKernelHandle process_;
  DWORD processId_ = 0;
};

}  // namespace zelvar::test
