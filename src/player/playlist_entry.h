#pragma once
// Finds a playlist entry's file in the bytes of the player's playlist file.
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// The file name of the 1-based entry `entry` exactly as the playlist writes it, or
// nothing when the playlist holds fewer entries (or entry < 1). Characters with codes
// up to 32 are skipped between lines, so blank lines and a line's leading blanks do
// not count; a line whose first other character is "#" is a comment and no entry.
// Lines end with CR LF, LF or CR. One pass over the bytes: the playlist is read
// afresh on every track change and may be large.
std::optional<std::string> FindPlaylistEntry(std::string_view m3u, int entry);

}  // namespace zelvar
