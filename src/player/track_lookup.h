#pragma once
// The track data of a playlist entry: its file from the player's playlist file, and the
// tag block at that file's end.
#include <optional>

#include "player/player_installation.h"
#include "player/player_window.h"
#include "player/track_data.h"

namespace zelvar {

struct TrackLookup {
  // False when the player was asked to write its missing playlist and did not answer in
  // time: the lookup proves nothing and is to be tried again.
  bool playerAnswered = true;
  // Nothing when the playlist file is missing or names fewer entries.
  std::optional<TTrackData> track;
};

// The playlist file is read afresh each time: the player rewrites it whenever the
// playlist length changes. A missing one is asked for first.
TrackLookup LookUpTrack(int entry, PlayerWindow& window, PlayerInstallation& installation);

}  // namespace zelvar
