#pragma once
// The player as a component: properties that ask or tell the player at the moment they
// are read or written, its commands, and a poll that reports changes of the playlist
// and of the current entry. The shell supplies the player's window and installation
// and calls Poll every 20 ms.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/component.h"
#include "player/player_commands.h"
#include "player/play_state.h"
#include "player/player_installation.h"
#include "player/player_window.h"
#include "player/track_data.h"
#include "player/track_names.h"

namespace zelvar {

class PlayerControllerCore : public Component, public PlayerCommands {
 public:
  // The playlist's entries are read in `codePage`.
  PlayerControllerCore(Component* owner, std::string name, PlayerWindow& window,
                       PlayerInstallation& installation, const CodePage& codePage);

  // Reads made outside the poll take a request the player did not answer in time as 0,
  // as if no player ran: the caller gets an answer at once.
  bool Started() const override;
  // True starts the player unless it answers as running; false asks it to exit unless
  // it answers as not running. A player that is running but busy counts as running.
  void SetStarted(bool started) override;
  bool Visible() const;
  void SetVisible(bool visible);
  // 1-based.
  std::int32_t TrackNumber() const;
  // Stops, selects the entry and plays it from its start.
  void SetTrackNumber(std::int32_t trackNumber);
  TPlayState PlayState() const override;
  void SetPlayState(TPlayState playState) override;
  TPlaySequence PlaySequence() const override;
  void SetPlaySequence(TPlaySequence playSequence) override;
  // Milliseconds into the current track.
  std::int32_t TrackTime() const;
  void SetTrackTime(std::int32_t trackTime);
  // The current track as the poll last read it.
  const TTrackData& TrackData() const noexcept { return trackData_; }
  // The names of the current entry's track as the poll last read them; nothing when
  // nothing named it. Unlike TrackData, never those of an earlier entry.
  const std::optional<TrackNames>& CurrentTrackNames() const noexcept { return trackNames_; }

  void PreviousTrack() override;
  void NextTrack() override;
  void ToggleRepeat() override;
  void StopWithFadeOut() override;
  void SkipBack5Sec() override;
  void SkipForward5Sec() override;
  void VolumeUp() override;
  void VolumeDown() override;

  // Part of the published interface; nothing raises it.
  NotifyEvent OnPlayChange;
  // The current playlist entry changed; TrackData holds its data when it was found.
  NotifyEvent OnTrackChange;
  // The playlist length changed; the playlist file has been rewritten.
  NotifyEvent OnListChange;
  // The system refuses Zelvar's requests to the player; raised once.
  NotifyEvent OnRefused;

  // One look at the player: costs two requests when nothing changed. A tick in which
  // the player did not answer in time records nothing and raises nothing, so a busy
  // player is never taken for an empty playlist. A changed length, or a playlist file
  // missing at a new entry, has the playlist written without waiting; while the player
  // writes, ticks ask it nothing, and the changes are reported by the tick that finds
  // the write done.
  void Poll();

 private:
  // True when the write is done at once; false when it runs on (the tick is to end) or
  // could not be sent.
  bool StartPlaylistWrite();
  std::int32_t AnswerOrZero(PlayerQuery query) const;
  void ReportRefusalOnce();
  void PlayStep();
  void PauseStep();

  PlayerWindow& window_;
  PlayerInstallation& installation_;
  const CodePage& codePage_;
  std::int32_t lastLength_ = 0;
  std::int32_t lastTrackNumber_ = 0;
  bool writeRunning_ = false;
  bool refusalReported_ = false;
  TTrackData trackData_;
  std::optional<TrackNames> trackNames_;
};

}  // namespace zelvar
