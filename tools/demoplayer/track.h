#pragma once
// What the demo player knows of a track file.
#include <filesystem>
#include <string>

#include "demoplayer/player_model.h"

namespace zelvar::demoplayer {

// The sample files hold no sound: the demo player plays 100 bytes of a file for one
// second, so their sizes give them lengths of a few minutes.
inline constexpr int kBytesPerSecond = 100;

// The title the player shows: "Artist - Title" from the file's ID3v1 tag, the title
// alone when the tag names no artist, else `untitled` (the player uses the file name).
// Trailing blanks of the tag's fields are not shown. A file that cannot be read is an
// untitled track of length 0.
Track ReadTrack(const std::filesystem::path& file, std::string untitled);

}  // namespace zelvar::demoplayer
