#pragma once
// The track of a playlist entry: its file from the player's playlist file, the tag block
// at that file's end, and the names to show for it.
#include <optional>

#include "platform/code_page.h"
#include "player/player_installation.h"
#include "player/player_window.h"
#include "player/track_data.h"
#include "player/track_names.h"

namespace zelvar {

struct TrackLookup {
  // False when the player was asked to write its missing playlist and did not answer in
  // time: the lookup proves nothing and is to be tried again.
  bool playerAnswered = true;
  // Nothing when the playlist file is missing or names fewer entries.
  std::optional<TTrackData> track;
  // From the first source that gives a title: the file's ID3v2 tag, its ID3v1 tag, the
  // player's caption for this entry. Nothing when none does: no other track's names
  // ever stand in.
  std::optional<TrackNames> names;
};

// The playlist file is read afresh each time: the player rewrites it whenever the
// playlist length changes. A missing one is asked for first. Its entries are in
// `codePage`, and a relative one lies beside the playlist.
TrackLookup LookUpTrack(int entry, PlayerWindow& window, PlayerInstallation& installation,
                        const CodePage& codePage);

}  // namespace zelvar
