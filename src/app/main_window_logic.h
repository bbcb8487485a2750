#pragma once
// The main window's handlers: start-up, showing and putting away the windows, the exit
// command, and the thirteen actions from hotkeys, menus and the "WinAmp started"
// controls. The windows themselves are behind MainWindowView, the player behind
// PlayerCommands.
#include <array>
#include <cstdint>

#include "app/action_table.h"
#include "lang/language_texts.h"
#include "app/main_window_view.h"
#include "player/player_commands.h"
#include "app/settings.h"
#include "app/window_steps.h"
#include "hotkeys/hotkey_value.h"

namespace zelvar {

class MainWindowLogic {
 public:
  // All three must outlive the logic.
  MainWindowLogic(MainWindowView& view, PlayerCommands& player, const LanguageTexts& texts);

  Settings& CurrentSettings() noexcept { return settings_; }

  // Bound by the parts of the program that supply them.
  StartupSteps startupSteps;
  ExitSteps exitSteps;

  // The id under which the action's hotkey is registered; 0 while it has none.
  std::uint16_t RegistrationId(Action action) const;
  void SetRegistrationId(Action action, std::uint16_t id);

  // Clear while the program itself sets the "WinAmp started" controls and from a click
  // on them until the next refresh: user clicks act only while it is set.
  bool PlayerSyncReady() const noexcept { return playerSyncReady_; }

  // Start-up, once the three windows exist: the loader, the language, the MiniMode
  // panel, then the panel's state, the player and the taskbar button as the settings say.
  void StartUp();
  void LoadStartupState();

  void OnCreated();
  // The player-state check, run by indicatorTimer_ once a second.
  void RefreshPlayerIndicator();
  void ToggleMainWindow();
  void ToggleMiniMode();
  void ExitProgram();
  void CloseBoxUsed();
  void OpenAbout();

  void OnHotkeyPressed(HotkeyValue Hotkey, std::uint16_t Index);

  // The Control menu.
  void PlayPauseClicked();
  void StopClicked();
  void PreviousTrack();
  void NextTrack();
  void ToggleRepeat();
  void ToggleShuffle();

  // The File menu, the "WinAmp started" items of the File and tray menus, and the
  // "WinAmp started" check box, which has flipped its own check mark before this runs.
  void StartPlayerFromMenu();
  void ClosePlayerFromMenu();
  void PlayerRunningItemClicked();
  void PlayerRunningCheckClicked();

 private:
  enum class Source { Hotkey, Control };

  void PlayPause(Source source);
  void Stop(Source source);
  void PlayPauseFromHotkey();
  void StopFromHotkey();
  void SkipBack5Sec();
  void SkipForward5Sec();
  void VolumeUp();
  void VolumeDown();
  void ShowMainMenu();
  void StartClosePlayer();
  void SwitchPlayer(bool started);
  void ShowMainWindow(bool shown);

  MainWindowView& view_;
  PlayerCommands& player_;
  const LanguageTexts& texts_;
  Settings settings_ = DefaultSettings();
  std::array<std::uint16_t, kActionCount> registrationIds_{};
  bool playerSyncReady_ = false;
};

}  // namespace zelvar
