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
  // The playlist file is missing and the player was not asked for it since: nothing was
  // read, the caller has the player write it and looks the entry up again.
  bool playlistMissing = false;
  // Nothing when the playlist file is missing or names fewer entries.
  std::optional<TTrackData> track;
  // From the first source that gives a title: the file's ID3v2 tag, its ID3v1 tag, the
  // player's caption for this entry. Nothing when none does: no other track's names
  // ever stand in.
  std::optional<TrackNames> names;
};

// The playlist file is read afresh each time: the player rewrites it whenever the
// playlist length changes. Its entries are in `codePage`, and a relative one lies beside
// the playlist. Nothing is asked of the player here but its caption: the write of a
// missing playlist is the caller's, since a player may take far longer to write it than
// any send may wait. Once the player has been asked (`playlistAskedFor`), a playlist
// still missing leaves the caption alone to name the entry.
TrackLookup LookUpTrack(int entry, PlayerWindow& window, PlayerInstallation& installation,
                        const CodePage& codePage, bool playlistAskedFor);

}  // namespace zelvar
