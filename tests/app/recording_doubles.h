#pragma once
// A stand-in player and main window that write every call into one shared log, so that
// tests see the order of calls across both.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_window_view.h"
#include "player/player_commands.h"

namespace zelvar {

using CallLog = std::vector<std::string>;

class RecordingPlayer final : public PlayerCommands {
 public:
  explicit RecordingPlayer(CallLog& log) : log_(log) {}

  // What the reads answer; writes change them as the player would.
  bool started = false;
  TPlayState playState = psStop;
  TPlaySequence playSequence = psqNext;
  // Reading the play state asks the real player; it is counted, not logged.
  mutable int playStateReads = 0;

  bool Started() const override { return started; }
  void SetStarted(bool value) override;
  TPlayState PlayState() const override {
    ++playStateReads;
    return playState;
  }
  void SetPlayState(TPlayState state) override;
  TPlaySequence PlaySequence() const override { return playSequence; }
  void SetPlaySequence(TPlaySequence sequence) override;

  void PreviousTrack() override { log_.push_back("PreviousTrack"); }
  void NextTrack() override { log_.push_back("NextTrack"); }
  void ToggleRepeat() override { log_.push_back("ToggleRepeat"); }
  void StopWithFadeOut() override { log_.push_back("StopWithFadeOut"); }
  void SkipBack5Sec() override { log_.push_back("SkipBack5Sec"); }
  void SkipForward5Sec() override { log_.push_back("SkipForward5Sec"); }
  void VolumeUp() override { log_.push_back("VolumeUp"); }
  void VolumeDown() override { log_.push_back("VolumeDown"); }

 private:
  CallLog& log_;
};

// Logs a check mark set as "<item>:=true"; reads are not logged.
class RecordingView final : public MainWindowView {
 public:
  explicit RecordingView(CallLog& log) : log_(log) {}

  std::map<CheckItem, bool> checks{{CheckItem::TrayMiniMode, true}, {CheckItem::FileMiniMode, true}};
  bool mainWindowActive = false;
  // Runs inside SaveHotkeys, after it is logged: the hotkeys are registered anew there.
  std::function<void()> onSaveHotkeys;

  bool Checked(CheckItem item) const override;
  void SetChecked(CheckItem item, bool checked) override;
  bool MainWindowActive() const override { return mainWindowActive; }
  void ShowMainWindow() override { log_.push_back("ShowMainWindow"); }
  void HideMainWindow() override { log_.push_back("HideMainWindow"); }
  void ShowMiniModePanel() override { log_.push_back("ShowMiniModePanel"); }
  void HideMiniModePanel() override { log_.push_back("HideMiniModePanel"); }
  void MinimizeMiniModePanel() override { log_.push_back("MinimizeMiniModePanel"); }
  void HideTaskbarButton() override { log_.push_back("HideTaskbarButton"); }
  void HideBalloon() override { log_.push_back("HideBalloon"); }
  void ShowMessage(const std::wstring& text) override;
  void SaveHotkeys() override;
  void CommitOptions() override { log_.push_back("CommitOptions"); }
  void ShowAbout() override { log_.push_back("ShowAbout"); }
  void EndProgram() override { log_.push_back("EndProgram"); }
  void AnnounceTrack() override { log_.push_back("AnnounceTrack"); }

 private:
  CallLog& log_;
};

}  // namespace zelvar
