#pragma once
// The player names the playing track in its window's caption: "N. Artist - Title -
// Winamp", N the entry's number, with " [Paused]" or " [Stopped]" after it while it
// does not play.
#include <optional>
#include <string_view>

#include "player/track_names.h"

namespace zelvar {

// The names in a caption of the 1-based entry `entry`, split at the first " - " (no
// artist when there is none). Nothing for a caption of another entry, one of another
// form (the player scrolls its caption when the user asks it to) or one without a title.
std::optional<TrackNames> NamesFromPlayerCaption(std::wstring_view caption, int entry);

}  // namespace zelvar
