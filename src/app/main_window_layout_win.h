#pragma once
// Every control of the main window in one table: the face with the hotkey grid, and
// the two pages of the options side bar.
#include "app/action_table.h"
#include "widgets/control_set_win.h"

namespace zelvar::main_window_layout {

// The windows that hold the controls.
inline constexpr int kFace = 0;
inline constexpr int kBasicOptions = 1;
inline constexpr int kMiniModeOptions = 2;

// Pixels at 96 DPI.
inline constexpr SIZE kClient{584, 424};
inline constexpr int kFaceLeft = 24;  // the background picture starts here, right of the tab strip
inline constexpr DesignRect kTabStrip{0, 0, 24, 424};
inline constexpr DesignRect kPanel{24, 0, 432, 424};

enum class Control {
  // The face.
  TitlePicture,
  ProgramNameLabel,
  PlayerRunningCheck,  // "WinAmp started"
  SaveHotkeysButton,
  LoadHotkeysButton,
  ExitButton,
  ShowHideButton,
  // The basic options page.
  StartWithWindowsCheck,
  StartPlayerAtStartCheck,
  ClosePlayerAtExitCheck,
  FadeOutCheck,
  StartCloseCheck,
  BalloonsCheck,
  BalloonTimeLabel,
  BalloonTimeSpinner,
  LanguageGroup,
  LanguageBox,
  LanguageAuthorLabel,
  LanguagePicture,
  BasicOkButton,
  BasicCancelButton,
  // The MiniMode options page.
  UsedGroup,
  UsedList,
  AddButton,
  AddAllButton,
  DeleteButton,
  DeleteAllButton,
  UpButton,
  DownButton,
  NotUsedGroup,
  NotUsedList,
  ShowMiniModeAtStartCheck,
  PositionGroup,
  LeftTopRadio,
  LeftBottomRadio,
  RightTopRadio,
  RightBottomRadio,
  CenterRadio,
  TextColourButton,
  TextColourSwatch,
  BackColourButton,
  BackColourSwatch,
  MiniModeOkButton,
  MiniModeCancelButton,
  // The grid: a caption and a hotkey entry per action, in action order.
  FirstActionCaption,
  FirstHotkeyEntry = FirstActionCaption + kActionCount,
};

constexpr Control ActionCaption(Action action) {
  return Control(int(Control::FirstActionCaption) + NumberOf(action) - 1);
}
constexpr Control HotkeyEntry(Action action) { return Control(int(Control::FirstHotkeyEntry) + NumberOf(action) - 1); }

std::vector<ControlPlan> Controls();

}  // namespace zelvar::main_window_layout
