#pragma once
// What the main window asks of the player: its running and play states and the eight
// commands the actions send. The player controller provides them; tests stand in.
#include "player/play_state.h"

namespace zelvar {

class PlayerCommands {
 public:
  virtual ~PlayerCommands() = default;

  // Writing true runs the player when it is not running, false asks it to exit; either
  // returns at once.
  virtual bool Started() const = 0;
  virtual void SetStarted(bool started) = 0;
  virtual TPlayState PlayState() const = 0;
  virtual void SetPlayState(TPlayState state) = 0;
  virtual TPlaySequence PlaySequence() const = 0;
  virtual void SetPlaySequence(TPlaySequence sequence) = 0;

  virtual void PreviousTrack() = 0;
  virtual void NextTrack() = 0;
  virtual void ToggleRepeat() = 0;
  virtual void StopWithFadeOut() = 0;
  virtual void SkipBack5Sec() = 0;
  virtual void SkipForward5Sec() = 0;
  virtual void VolumeUp() = 0;
  virtual void VolumeDown() = 0;
};

}  // namespace zelvar
