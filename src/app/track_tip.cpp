/*
 * Builds the tray tip from the playing track's names, cut to the room the tip has.
 */
#include "app/track_tip.h"

#include "platform/utf16_cut.h"

namespace zelvar {

std::wstring TrackTip(const std::optional<TrackNames>& playing, std::size_t limit) {
  // A track with an empty title counts as nothing playing, even when it has an artist.
  if (!playing || playing->title.empty()) return std::wstring(CutUtf16(kIdleTip, limit));
  const std::wstring tip = playing->artist.empty() ? playing->title : playing->artist + L" \u2013 " + playing->title;
  return std::wstring(CutUtf16(tip, limit));
}

}  // namespace zelvar
