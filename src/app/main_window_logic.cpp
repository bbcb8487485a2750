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
  if (!settings_.MiniMode) view_.MinimizeApplicationForm();
  view_.SetChecked(CheckItem::MiniMode1, settings_.MiniMode);
  view_.SetChecked(CheckItem::MiniMode2, settings_.MiniMode);
  if (settings_.StartWinAmp) player_.SetStarted(true);
  view_.HideTaskbarButton();
}

void MainWindowLogic::LoadStartupState() {
  RunStep(startupSteps.PrepareLanguages);
  // Form3's creation ran a refresh already; the first tick of Timer1 opens the guard.
  playerSyncReady_ = false;
  RunStep(startupSteps.LoadHotKeysAtStart);
  RunStep(startupSteps.BuildLanguageList);
  RunStep(startupSteps.LoadSettings);
  RunStep(startupSteps.ShowSettings);
}

void MainWindowLogic::FormCreate() {
  FormActivate();
  view_.HideTaskbarButton();
}

void MainWindowLogic::FormActivate() {
  playerSyncReady_ = false;
  const bool running = player_.Started();
  view_.SetChecked(CheckItem::PCheck1, running);
  view_.SetChecked(CheckItem::WinAmpstarted1, running);
  view_.SetChecked(CheckItem::StartWinAmp1, running);
  playerSyncReady_ = true;
}

void MainWindowLogic::ShowMainWindow(bool shown) {
  view_.SetChecked(CheckItem::MainMenu1, shown);
  if (shown) {
    view_.ShowForm3();
  } else {
    view_.HideForm3();
  }
}

void MainWindowLogic::MainMenu1Click() {
  if (!view_.Checked(CheckItem::MainMenu1)) {
    ShowMainWindow(true);
    return;
  }
  ShowMainWindow(false);
  view_.CommitOptions();
  view_.SaveHotKeys();
}

void MainWindowLogic::MiniMode1Click() {
  const bool shown = !view_.Checked(CheckItem::MiniMode1);
  if (shown) {
    view_.ShowApplicationForm();
  } else {
    view_.HideApplicationForm();
  }
  view_.SetChecked(CheckItem::MiniMode2, shown);
  view_.SetChecked(CheckItem::MiniMode1, shown);
  view_.HideTaskbarButton();
}

void MainWindowLogic::Exit1Click() {
  // The close request is posted, so the files are written while the player may still run.
  if (settings_.CloseWinAmp) player_.SetStarted(false);
  RunStep(exitSteps.WriteHotKeyFile);
  RunStep(exitSteps.WriteSettingsFile);
  view_.EndProgram();
}

void MainWindowLogic::FormClose() {
  view_.SaveHotKeys();
  // The close box always leaves the window hidden, so its check mark goes with it.
  ShowMainWindow(false);
  view_.HideTaskbarButton();
}

void MainWindowLogic::About1Click() { view_.ShowAbout(); }

void MainWindowLogic::HotKeyManager1HotKeyPressed(HotkeyValue, std::uint16_t Index) {
  // 0 is the id of every action without a hotkey, never that of a press.
  if (Index == 0 || view_.Form3Active()) return;
  // Show MainMenu registers the hotkeys anew, which may hand the pressed id to another
  // action: the press is matched against the ids as they were when it came.
  const bool startClose = Index == RegistrationId(Action::StartCloseWinAmp);
  if (view_.Checked(CheckItem::PCheck1)) {
    // In the order the ids are compared. Start/Close WinAmp is not among them: it also
    // starts a player that is not running.
    static constexpr struct {
      Action action;
      void (MainWindowLogic::*run)();
    } kRunningPlayerActions[] = {
        {Action::Previous, &MainWindowLogic::Previous1Click},
        {Action::PlayPause, &MainWindowLogic::PlayPauseFromHotkey},
        {Action::Stop, &MainWindowLogic::StopFromHotkey},
        {Action::Next, &MainWindowLogic::Next1Click},
        {Action::RepeatAll, &MainWindowLogic::Repeatall1Click},
        {Action::ShowMiniMode, &MainWindowLogic::MiniMode1Click},
        {Action::SkipBack5Sec, &MainWindowLogic::SkipBack5Sec},
        {Action::SkipForward5Sec, &MainWindowLogic::SkipForward5Sec},
        {Action::VolumeUp, &MainWindowLogic::VolumeUp},
        {Action::VolumeDown, &MainWindowLogic::VolumeDown},
        {Action::ShowMainMenu, &MainWindowLogic::ShowMainMenu},
        {Action::Shuffling, &MainWindowLogic::Shuffling1Click},
    };
    for (const auto& [action, run] : kRunningPlayerActions) {
      if (Index == RegistrationId(action)) {
        (this->*run)();
        break;
      }
    }
  }
  if (startClose) StartCloseWinAmp();
}

void MainWindowLogic::PlayPause(Source source) {
  if (player_.PlayState() == psPlay) {
    player_.SetPlayState(psPause);
    if (source == Source::Hotkey) view_.HideBalloon();
  } else {
    player_.SetPlayState(psPlay);
    // Shows the track at once when the player already answers "playing".
    if (source == Source::Hotkey) view_.WinAmpCtr1TrackChange();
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
  view_.SaveHotKeys();
  ShowMainWindow(!view_.Checked(CheckItem::MainMenu1));
  view_.HideTaskbarButton();
}

void MainWindowLogic::StartCloseWinAmp() {
  if (settings_.StartCloseWinAmp) {
    SwitchPlayer(!view_.Checked(CheckItem::PCheck1));
  } else {
    player_.SetStarted(true);
  }
}

// The controls show the new state at once, before the player has started or exited;
// the next refresh corrects them if it did not.
void MainWindowLogic::SwitchPlayer(bool started) {
  view_.SetChecked(CheckItem::WinAmpstarted1, started);
  player_.SetStarted(started);
  view_.SetChecked(CheckItem::StartWinAmp1, started);
  view_.SetChecked(CheckItem::PCheck1, started);
}

void MainWindowLogic::PlayPause1Click() { PlayPause(Source::Control); }
void MainWindowLogic::Stop1Click() { Stop(Source::Control); }
void MainWindowLogic::Previous1Click() { player_.PreviousTrack(); }
void MainWindowLogic::Next1Click() { player_.NextTrack(); }
void MainWindowLogic::Repeatall1Click() { player_.ToggleRepeat(); }
void MainWindowLogic::Shuffling1Click() {
  player_.SetPlaySequence(player_.PlaySequence() == psqNext ? psqRandom : psqNext);
}

void MainWindowLogic::StartWinamp2Click() {
  if (view_.Checked(CheckItem::PCheck1)) {
    view_.ShowMessage(texts_.Text(kWinAmpStartedMessage));
  } else {
    player_.SetStarted(true);
  }
}

void MainWindowLogic::CloseWinAmp1Click() {
  if (!view_.Checked(CheckItem::PCheck1)) {
    view_.ShowMessage(texts_.Text(kWinAmpClosedMessage));
  } else {
    player_.SetStarted(false);
  }
}

void MainWindowLogic::WinAmpstarted1Click() {
  if (!playerSyncReady_) {
    player_.SetStarted(true);
    return;
  }
  playerSyncReady_ = false;
  if (settings_.StartCloseWinAmp) SwitchPlayer(!view_.Checked(CheckItem::PCheck1));
}

void MainWindowLogic::PCheck1Click() {
  if (!playerSyncReady_) return;
  playerSyncReady_ = false;
  const bool started = view_.Checked(CheckItem::PCheck1);
  player_.SetStarted(started);
  view_.SetChecked(CheckItem::StartWinAmp1, started);
  view_.SetChecked(CheckItem::WinAmpstarted1, started);
}

}  // namespace zelvar
