#pragma once
// What the main window's logic needs of the windows themselves: check marks, showing
// and hiding, message boxes and the operations of the window's other parts. The Win32
// main window implements it.
#include <string>

namespace zelvar {

// PCheck1 is the "WinAmp started" check box, which stands for "the player is running";
// the others are items of the tray menu (MainMenu1, MiniMode1, StartWinAmp1) and of the
// File menu (MiniMode2, WinAmpstarted1).
enum class CheckItem { PCheck1, MainMenu1, MiniMode1, MiniMode2, StartWinAmp1, WinAmpstarted1 };

class MainWindowView {
 public:
  virtual ~MainWindowView() = default;

  virtual bool Checked(CheckItem item) const = 0;
  // Never runs the item's click handler.
  virtual void SetChecked(CheckItem item, bool checked) = 0;

  // Whether Form3, the main window, is the active window.
  virtual bool Form3Active() const = 0;
  virtual void ShowForm3() = 0;  // not modal
  virtual void HideForm3() = 0;

  // The MiniMode panel Form2, the application's main form.
  virtual void ShowApplicationForm() = 0;
  virtual void HideApplicationForm() = 0;
  virtual void MinimizeApplicationForm() = 0;

  virtual void HideTaskbarButton() = 0;
  virtual void HideBalloon() = 0;
  virtual void ShowMessage(const std::wstring& text) = 0;

  // Stores the hotkey grid into "HotKeys.dat" and registers the hotkeys again, without
  // asking for a file name.
  virtual void SaveHotKeys() = 0;
  // The "Ok" buttons' commit (Button7Click) run with MainMenu1 as the sender: the option
  // controls become the current settings and no options panel slides in.
  virtual void CommitOptions() = 0;
  virtual void ShowAbout() = 0;  // Form4, not modal
  // At once, without a question.
  virtual void EndProgram() = 0;
  // The track notice: a balloon with the current track when balloons are on and the
  // player is running and playing.
  virtual void WinAmpCtr1TrackChange() = 0;
};

}  // namespace zelvar
