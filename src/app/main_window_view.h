#pragma once
// What the main window's logic needs of the windows themselves: check marks, showing
// and hiding, message boxes and the operations of the window's other parts. The Win32
// main window implements it.
#include <string>

namespace zelvar {

// The places that show whether the player runs, and those that show whether the main
// window and the MiniMode panel are out: the "WinAmp started" check box on the main
// window, items of the tray menu and items of the File menu.
enum class CheckItem {
  PlayerRunningCheck,
  TrayMainWindow,
  TrayMiniMode,
  FileMiniMode,
  TrayPlayerRunning,
  FilePlayerRunning,
};

class MainWindowView {
 public:
  virtual ~MainWindowView() = default;

  virtual bool Checked(CheckItem item) const = 0;
  // Never runs the item's click handler.
  virtual void SetChecked(CheckItem item, bool checked) = 0;

  // Whether the main window is the active window.
  virtual bool MainWindowActive() const = 0;
  virtual void ShowMainWindow() = 0;  // not modal
  virtual void HideMainWindow() = 0;

  // The MiniMode panel, the application's main form.
  virtual void ShowMiniModePanel() = 0;
  virtual void HideMiniModePanel() = 0;
  virtual void MinimizeMiniModePanel() = 0;

  virtual void HideTaskbarButton() = 0;
  virtual void HideBalloon() = 0;
  virtual void ShowMessage(const std::wstring& text) = 0;

  // Stores the hotkey grid into "HotKeys.dat" and registers the hotkeys again, without
  // asking for a file name.
  virtual void SaveHotkeys() = 0;
  // The option panels' "Ok" as the tray's show/hide item runs it: the option controls
  // become the current settings and no options panel slides in.
  virtual void CommitOptions() = 0;
  virtual void ShowAbout() = 0;  // not modal
  // At once, without a question.
  virtual void EndProgram() = 0;
  // The track notice: a balloon with the current track when balloons are on and the
  // player is running and playing.
  virtual void AnnounceTrack() = 0;
};

}  // namespace zelvar
