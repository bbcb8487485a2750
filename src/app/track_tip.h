#pragma once
// The tray icon's tip: the track that plays, so that a glance at the tray tells it.
#include <cstddef>
#include <optional>
#include <string>

#include "player/track_names.h"

namespace zelvar {

inline constexpr std::wstring_view kIdleTip = L"Zelvar";

// "Artist – Title", the title alone when there is no artist, or "Zelvar" while nothing
// plays; cut on a whole character to `limit` UTF-16 units.
std::wstring TrackTip(const std::optional<TrackNames>& playing, std::size_t limit);

}  // namespace zelvar
