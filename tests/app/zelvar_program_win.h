#pragma once
// Zelvar.exe as its user has it: a copy of the build's package folder (the program with
// the files a first start would write) in a fresh folder under the temporary folder,
// started as the shell starts a program. The tests watch it from outside, through its
// windows, its tray icon and what the system tells of it. Its destructor ends it by
// force if it still runs and deletes the folder.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar::test {

class ZelvarProgram {
 public:
  enum class Await {
    // Returns once the program waits for input with its hotkeys registered and its icon
    // in the tray; throws std::runtime_error when it does not get there in a few seconds
    // or shows a message on the way.
    Ready,
    // Returns once the program is started.
    Start,
  };

  enum class Files {
    Package,  // the program with the files a first start would write
    None,     // the program alone, as before its first start
    // The package with its hotkey file, settings file and English language file each
    // replaced by 10 MB of random bytes.
    Garbled,
  };

  // A file written into the copy before the program starts: its path from the copy's
  // folder and its bytes.
  struct ExtraFile {
    std::wstring path;
    std::string bytes;
  };

  explicit ZelvarProgram(Await await = Await::Ready, Files files = Files::Package,
                         const std::vector<ExtraFile>& extraFiles = {});
  ~ZelvarProgram();
  ZelvarProgram(const ZelvarProgram&) = delete;
  ZelvarProgram& operator=(const ZelvarProgram&) = delete;

  bool Running() const;
  // Whether the program has registered its hotkeys and put its icon in the tray.
  bool StartedUp() const;
  bool WaitForEnd(DWORD milliseconds) const;
  // STILL_ACTIVE while it runs.
  DWORD ExitCode() const;
  DWORD ThreadId() const noexcept { return threadId_; }
  // The running program's process, with every access right.
  HANDLE Process() const noexcept { return process_.get(); }
  // The folder the program lies in with its files, and the program file's full path.
  const std::wstring& Folder() const noexcept { return folder_; }
  std::wstring Path() const { return folder_ + L"\\Zelvar.exe"; }

  // The program's top-level window of a class; nullptr when it has none.
  HWND Window(const wchar_t* className) const;
  HWND ApplicationWindow() const { return Window(L"ZelvarApplication"); }
  HWND MainWindow() const { return Window(L"ZelvarMain"); }
  HWND MiniModePanel() const { return Window(L"ZelvarMiniMode"); }
  HWND AboutWindow() const { return Window(L"ZelvarAbout"); }
  // The program's shown top-level window of a class; nullptr when none is shown. A
  // message box and a common dialog are of class "#32770".
  HWND ShownWindow(const wchar_t* className) const;
  // The window the shell sends the tray icon's mouse messages to, and the icon's id.
  HWND TrayIconWindow() const { return Window(L"ZelvarTrayIcons"); }
  static constexpr UINT kTrayIconId = 1;
  // A left or right click on the tray icon as the shell posts it to the program.
  void PostTrayIconClick() const { PostTrayIconMouse(WM_LBUTTONDOWN, WM_LBUTTONUP); }
  void PostTrayIconRightClick() const { PostTrayIconMouse(WM_RBUTTONDOWN, WM_RBUTTONUP); }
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

  // Check items of the main window by their captions in English, as they answer
  // BM_GETCHECK.
  static constexpr wchar_t kPlayerIndicator[] = L"WinAmp started";
  static constexpr wchar_t kStartWithWindows[] = L"Start, when Windows start";
  bool Checked(std::wstring_view checkItem) const;
  // A click on the item with the mouse as the system delivers it to the item, on an
  // options page also while the page is in.
  void Click(std::wstring_view checkItem) const;
  // Clicks the button of this caption on each options page, as the system does for
  // BM_CLICK, also while the page is in.
  void ClickOptionsButtons(std::wstring_view caption) const;
  // Clicks the main window's first button of this caption, as the system does for
  // BM_CLICK, also while its options page is in.
  void ClickButton(std::wstring_view caption) const;
  // The text of the message box the program shows; nothing when it shows none.
  std::optional<std::wstring> Message() const;
  // Answers the message box the program shows with its Ok button.
  void DismissMessage() const;

 private:
  // Ends the program by force if it still runs and deletes its folder.
  void EndAndRemove();
  void PostTrayIconMouse(UINT down, UINT up) const;
  // What the system tells of the thread that runs the program's windows; all empty when
  // the program has no windows.
  GUITHREADINFO WindowThreadInfo() const;
  // The main window's controls of a class and caption, at any depth.
  std::vector<HWND> Controls(std::wstring_view className, std::wstring_view caption) const;
  // Throws std::runtime_error when the main window has no such item.
  HWND CheckItem(std::wstring_view caption) const;

  std::wstring folder_;
  UniqueKernelHandle process_;
  DWORD processId_ = 0;
  DWORD threadId_ = 0;
};

}  // namespace zelvar::test
