#pragma once
// The ID3v2 tag at the start of a track file (versions 2.3 and 2.4): the artist (TPE1)
// and title (TIT2) frames. Everything is read from the bytes given and never past them:
// a tag cut short, or one whose sizes claim more than it holds, gives what its whole
// frames hold.
#include <cstddef>
#include <optional>
#include <string_view>

#include "player/track_names.h"

namespace zelvar {

inline constexpr std::size_t kId3v2HeaderSize = 10;
// No more of a file is read for its tag: a tag may carry pictures of any size, and the
// text frames come first in the tags that players and taggers write.
inline constexpr std::size_t kId3v2ReadLimit = 1 << 20;

// How many bytes from the file's start hold the tag its first bytes announce, header
// included; 0 when they announce none of a version read here.
std::size_t Id3v2TagLength(std::string_view fileStart);

// The names a tag at the start of `fileStart` gives: nothing when there is no tag of a
// version read here; empty texts for frames it lacks.
std::optional<TrackNames> ReadId3v2Names(std::string_view fileStart);

}  // namespace zelvar
