#pragma once
// Where the demo player writes its playlist file: like the real player, into the folder
// that the "m3udir" setting, else the "inidir" setting, of the section "[Winamp]" of a
// "paths.ini" beside its program file names (folder_setting.h), else into its own folder.
// The file is read with the system's profile functions, as the player reads it.
#include <filesystem>

namespace zelvar::demoplayer {

// Read once at start-up, as the player does.
std::filesystem::path PlaylistFolder(const std::filesystem::path& programFolder);

}  // namespace zelvar::demoplayer
