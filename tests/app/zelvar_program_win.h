#pragma once
// Zelvar.exe as its user has it: a copy of the build's program alone in a fresh folder
// under the temporary folder, started as the shell starts a program. The tests watch it
// from outside, through its windows, its tray icon and what the system tells of it.
// Its destructor ends it by force if it still runs and deletes the folder.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar::test {

class ZelvarProgram {
 public:
  enum class Await {
    // Returns once the program waits for input with its hotkeys registered and its icon
    // in the tray; throws std::runtime_error when it does not get there in a few seconds.
    Ready,
    // Returns once the program is started.
    Start,
  };

  explicit ZelvarProgram(Await await = Await::Ready);
  ~ZelvarProgram();
  ZelvarProgram(const ZelvarProgram&) = delete;
  ZelvarProgram& operator=(const ZelvarProgram&) = delete;

  bool Running() const;
  bool WaitForEnd(DWORD milliseconds) const;
  // STILL_ACTIVE while it runs.
  DWORD ExitCode() const;
  DWORD ProcessId() const noexcept { return processId_; }
  DWORD ThreadId() const noexcept { return threadId_; }
  // The folder the program lies in, alone, and the program file's full path.
  const std::wstring& Folder() const noexcept { return folder_; }
  std::wstring Path() const { return folder_ + L"\\Zelvar.exe"; }

  // The program's top-level window of a class; nullptr when it has none.
  HWND Window(const wchar_t* className) const;
  HWND ApplicationWindow() const { return Window(L"ZelvarApplication"); }
  HWND MainWindow() const { return Window(L"ZelvarMain"); }
  HWND MiniModePanel() const { return Window(L"ZelvarMiniMode"); }
  // The window the shell sends the tray icon's mouse messages to, and the icon's id.
  HWND TrayIconWindow() const { return Window(L"ZelvarTrayIcons"); }
  static constexpr UINT kTrayIconId = 1;
  // A left click on the tray icon as the shell posts it to the program.
  void PostTrayIconClick() const;
  // A popup menu of the program that is open now; nullptr when none is.
  HWND OpenMenu() const;
  // Returns once the program's window thread has finished the message it was handling (a
  // message sent to it is handled only between two of its own); false when it has not
  // within the time.
  bool WaitUntilIdle(DWORD milliseconds) const;
  // Whether the program's window thread is working a menu: a popup menu or its menu bar.
  bool InMenuMode() const;
  // The active window of the program's window thread; nullptr when it has none.
  HWND ActiveWindow() const;

  // The "WinAmp started" check box of the main window, as it answers BM_GETCHECK.
  bool PlayerIndicatorChecked() const { return Checked(kPlayerIndicator); }

  // The check items of the main window by caption, as they answer BM_GETCHECK.
  static constexpr wchar_t kPlayerIndicator[] = L"WinAmp started";
  static constexpr wchar_t kStartWithWindows[] = L"Start when Windows start";
  bool Checked(std::wstring_view checkItem) const;
  // A click on the item with the mouse as the system delivers it to the item, on the
  // options page also while the page is in.
  void Click(std::wstring_view checkItem) const;
  // Clicks every button of the main window with this caption, as the system does for
  // BM_CLICK, on the options pages also while they are in.
  void ClickButtons(std::wstring_view caption) const;

 private:
  // Ends the program by force if it still runs and deletes its folder.
  void EndAndRemove();
  // What the system tells of the thread that runs the program's windows; all empty when
  // the program has no windows.
  GUITHREADINFO WindowThreadInfo() const;
  // The main window's controls of a class and caption.
  std::vector<HWND> Controls(std::wstring_view className, std::wstring_view caption) const;
  // Throws std::runtime_error when the main window has no such item.
  HWND CheckItem(std::wstring_view caption) const;

  std::wstring folder_;
  UniqueKernelHandle process_;
  DWORD processId_ = 0;
  DWORD threadId_ = 0;
};

}  // namespace zelvar::test
