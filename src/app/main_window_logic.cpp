#include "app/main_window_logic.h"

namespace zelvar {
MainWindowLogic::MainWindowLogic(MainWindowView& view, PlayerCommands& player,
                                 const LanguageTexts& texts)
    : view_(view), player_(player), texts_(texts) {}

std::uint16_t MainWindowLogic::RegistrationId(Action action) const {
  return registrationIds_[NumberOf(action) - 1];
}

void MainWindowLogic::SetRegistrationId(Action action, std::uint16_t id) {
  registrationIds_[NumberOf(action) - 1] = id;
}

void MainWindowLogic::StartUp() {
  LoadStartupState();
  RunStep(startupSteps.ApplyLanguage);
  RunStep(startupSteps.BuildMiniMode);
  if (!settings_.ShowMiniModeAtStart) view_.MinimizeMiniModePanel();
  view_.SetChecked(CheckItem::TrayMiniMode, settings_.ShowMiniModeAtStart);
  view_.SetChecked(CheckItem::FileMiniMode, settings_.ShowMiniModeAtStart);
  if (settings_.StartPlayerAtStart) player_.SetStarted(true);
  view_.HideTaskbarButton();
}

void MainWindowLogic::LoadStartupState() {
  RunStep(startupSteps.PrepareLanguages);
  // The main window's creation ran a refresh already; the indicator timer's first tick
  // opens the guard.
  playerSyncReady_ = false;
  RunStep(startupSteps.LoadHotkeysAtStart);
  RunStep(startupSteps.BuildLanguageList);
  RunStep(startupSteps.LoadSettings);
  RunStep(startupSteps.ShowSettings);
}

void MainWindowLogic::OnCreated() {
  RefreshPlayerIndicator();
  view_.HideTaskbarButton();
}

void MainWindowLogic::RefreshPlayerIndicator() {
  playerSyncReady_ = false;
  const bool running = player_.Started();
  view_.SetChecked(CheckItem::PlayerRunningCheck, running);
  view_.SetChecked(CheckItem::FilePlayerRunning, running);
  view_.SetChecked(CheckItem::TrayPlayerRunning, running);
  playerSyncReady_ = true;
}

void MainWindowLogic::ShowMainWindow(bool shown) {
  view_.SetChecked(CheckItem::TrayMainWindow, shown);
  if (shown) {
    view_.ShowMainWindow();
  } else {
    view_.HideMainWindow();
  }
}

void MainWindowLogic::ToggleMainWindow() {
  if (!view_.Checked(CheckItem::TrayMainWindow)) {
    ShowMainWindow(true);
    return;
  }
  ShowMainWindow(false);
  view_.CommitOptions();
  view_.SaveHotkeys();
}

void MainWindowLogic::ToggleMiniMode() {
  const bool shown = !view_.Checked(CheckItem::TrayMiniMode);
  if (shown) {
    view_.ShowMiniModePanel();
  } else {
    view_.HideMiniModePanel();
  }
  view_.SetChecked(CheckItem::FileMiniMode, shown);
  view_.SetChecked(CheckItem::TrayMiniMode, shown);
  view_.HideTaskbarButton();
}

void MainWindowLogic::ExitProgram() {
  // The close request is posted, so the files are written while the player may still run.
  if (settings_.ClosePlayerAtExit) player_.SetStarted(false);
  RunStep(exitSteps.WriteHotkeyFile);
  RunStep(exitSteps.WriteSettingsFile);
  view_.EndProgram();
}

void MainWindowLogic::CloseBoxUsed() {
  view_.SaveHotkeys();
  // The close box always leaves the window hidden, so its check mark goes with it.
  ShowMainWindow(false);
  view_.HideTaskbarButton();
}

void MainWindowLogic::OpenAbout() { view_.ShowAbout(); }

void MainWindowLogic::OnHotkeyPressed(HotkeyValue, std::uint16_t Index) {
  // 0 is the id of every action without a hotkey, never that of a press.
  if (Index == 0 || view_.MainWindowActive()) return;
  // Show MainMenu registers the hotkeys anew, which may hand the pressed id to another
  // action: the press is matched against the ids as they were when it came.
  const bool startClose = Index == RegistrationId(Action::StartClosePlayer);
  if (view_.Checked(CheckItem::PlayerRunningCheck)) {
    // In the order the ids are compared. Start/Close WinAmp is not among them: it also
    // starts a player that is not running.
    static constexpr struct {
      Action action;
      void (MainWindowLogic::*run)();
    } kRunningPlayerActions[] = {
        {Action::Previous, &MainWindowLogic::PreviousTrack},
        {Action::PlayPause, &MainWindowLogic::PlayPauseFromHotkey},
        {Action::Stop, &MainWindowLogic::StopFromHotkey},
        {Action::Next, &MainWindowLogic::NextTrack},
        {Action::RepeatAll, &MainWindowLogic::ToggleRepeat},
        {Action::ShowMiniMode, &MainWindowLogic::ToggleMiniMode},
        {Action::SkipBack5Sec, &MainWindowLogic::SkipBack5Sec},
        {Action::SkipForward5Sec, &MainWindowLogic::SkipForward5Sec},
        {Action::VolumeUp, &MainWindowLogic::VolumeUp},
        {Action::VolumeDown, &MainWindowLogic::VolumeDown},
        {Action::ShowMainMenu, &MainWindowLogic::ShowMainMenu},
        {Action::Shuffling, &MainWindowLogic::ToggleShuffle},
    };
    for (const auto& [action, run] : kRunningPlayerActions) {
      if (Index == RegistrationId(action)) {
        (this->*run)();
        break;
      }
    }
  }
  if (startClose) StartClosePlayer();
}

void MainWindowLogic::PlayPause(Source source) {
  if (player_.PlayState() == psPlay) {
    player_.SetPlayState(psPause);
    if (source == Source::Hotkey) view_.HideBalloon();
  } else {
    player_.SetPlayState(psPlay);
    // Shows the track at once when the player already answers "playing".
    if (source == Source::Hotkey) view_.AnnounceTrack();
  }
}

void MainWindowLogic::Stop(Source source) {
  if (settings_.FadeOut) {
    player_.StopWithFadeOut();
  } else {
    player_.SetPlayState(psStop);
  }
  if (source == Source::Hotkey) view_.HideBalloon();
}

void MainWindowLogic::PlayPauseFromHotkey() { PlayPause(Source::Hotkey); }
void MainWindowLogic::StopFromHotkey() { Stop(Source::Hotkey); }
void MainWindowLogic::SkipBack5Sec() { player_.SkipBack5Sec(); }
void MainWindowLogic::SkipForward5Sec() { player_.SkipForward5Sec(); }
void MainWindowLogic::VolumeUp() { player_.VolumeUp(); }
void MainWindowLogic::VolumeDown() { player_.VolumeDown(); }

void MainWindowLogic::ShowMainMenu() {
  view_.SaveHotkeys();
  ShowMainWindow(!view_.Checked(CheckItem::TrayMainWindow));
  view_.HideTaskbarButton();
}

void MainWindowLogic::StartClosePlayer() {
  if (settings_.StartClosePlayer) {
    SwitchPlayer(!view_.Checked(CheckItem::PlayerRunningCheck));
  } else {
    player_.SetStarted(true);
  }
}

// The controls show the new state at once, before the player has started or exited;
// the next refresh corrects them if it did not.
void MainWindowLogic::SwitchPlayer(bool started) {
  view_.SetChecked(CheckItem::FilePlayerRunning, started);
  player_.SetStarted(started);
  view_.SetChecked(CheckItem::TrayPlayerRunning, started);
  view_.SetChecked(CheckItem::PlayerRunningCheck, started);
}

void MainWindowLogic::PlayPauseClicked() { PlayPause(Source::Control); }
void MainWindowLogic::StopClicked() { Stop(Source::Control); }
void MainWindowLogic::PreviousTrack() { player_.PreviousTrack(); }
void MainWindowLogic::NextTrack() { player_.NextTrack(); }
void MainWindowLogic::ToggleRepeat() { player_.ToggleRepeat(); }
void MainWindowLogic::ToggleShuffle() {
  player_.SetPlaySequence(player_.PlaySequence() == psqNext ? psqRandom : psqNext);
}

void MainWindowLogic::StartPlayerFromMenu() {
  if (view_.Checked(CheckItem::PlayerRunningCheck)) {
    view_.ShowMessage(texts_.Text(kPlayerRunningMessage));
  } else {
    player_.SetStarted(true);
  }
}

void MainWindowLogic::ClosePlayerFromMenu() {
  if (!view_.Checked(CheckItem::PlayerRunningCheck)) {
    view_.ShowMessage(texts_.Text(kPlayerNotRunningMessage));
  } else {
    player_.SetStarted(false);
  }
}

void MainWindowLogic::PlayerRunningItemClicked() {
  if (!playerSyncReady_) {
    player_.SetStarted(true);
    return;
  }
  playerSyncReady_ = false;
  if (settings_.StartClosePlayer) SwitchPlayer(!view_.Checked(CheckItem::PlayerRunningCheck));
}

void MainWindowLogic::PlayerRunningCheckClicked() {
  if (!playerSyncReady_) return;
  playerSyncReady_ = false;
  const bool started = view_.Checked(CheckItem::PlayerRunningCheck);
  player_.SetStarted(started);
  view_.SetChecked(CheckItem::TrayPlayerRunning, started);
  view_.SetChecked(CheckItem::FilePlayerRunning, started);
}

}  // namespace zelvar
