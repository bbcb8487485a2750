#pragma once
// Where the demo player writes its playlist file: like the real player, into the folder
// that a "paths.ini" beside its program file names, else into its own folder.
#include <filesystem>

namespace zelvar::demoplayer {

// Read once at start-up, as the player does.
std::filesystem::path PlaylistFolder(const std::filesystem::path& programFolder);

}  // namespace zelvar::demoplayer
