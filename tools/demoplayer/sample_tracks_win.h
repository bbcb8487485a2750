#pragma once
// The demo player's playlist at start-up.
#include <filesystem>
#include <vector>

#include "demoplayer/player_model.h"

namespace zelvar::demoplayer {

// The "*.mp3" files of the folder in the order of their names; none when it is missing.
std::vector<Track> SampleTracks(const std::filesystem::path& folder);

}  // namespace zelvar::demoplayer
