#pragma once
// The balloon that announces a new track at the tray icon, with the artist as its title
// and the track's title as its text. It stays two ticks of a timer whose interval is the
// display time × 100 ms, and goes at once on a click and on the Stop and Play/Pause
// hotkeys. A balloon only ever names the track that plays: a track that nothing names,
// or a change the balloon is not shown for, takes down the balloon of the one before.
#include <optional>
#include <string>

#include "app/main_window_view.h"
#include "player/player_commands.h"
#include "player/track_names.h"

namespace zelvar {

// What the notice needs of the tray icon and of a timer of the main window.
class NoticeTray {
 public:
  virtual ~NoticeTray() = default;
  // Replaces any balloon up, with the information icon.
  virtual void ShowBalloon(const std::wstring& title, const std::wstring& text) = 0;
  virtual void HideBalloon() = 0;
  // Starts the timer, or starts its interval afresh when it runs.
  virtual void StartTimer(unsigned intervalMs) = 0;
  virtual void StopTimer() = 0;
};

class TrackNotice {
 public:
  // All three must outlive the notice. The player's state is read only when balloons
  // are on and the player is shown as running: reading it asks the player.
  TrackNotice(NoticeTray& tray, const MainWindowView& view, const PlayerCommands& player);

  // The player changed tracks, or was asked to play. `displayTime` is the spinner's
  // 1 to 100; `track` names the track now current, or nothing when nothing does.
  void TrackChanged(bool balloonsOn, int displayTime, const std::optional<TrackNames>& track);
  void TimerTicked();
  // A click on the balloon, the Stop hotkey, the Play/Pause hotkey as it pauses.
  void TakeDown();

 private:
  bool Announces(bool balloonsOn) const;

  NoticeTray& tray_;
  const MainWindowView& view_;
  const PlayerCommands& player_;
  bool up_ = false;
  bool tickSeen_ = false;
};

}  // namespace zelvar
