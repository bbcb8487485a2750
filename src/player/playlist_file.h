#pragma once
// Where the player's playlist file lies.
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

inline constexpr std::wstring_view kPlaylistFileName = L"winamp.m3u";

// The folder that "paths.ini" names comes first: current players write their playlist
// there. Else the installation folder; an empty one leaves the bare file name, taken
// relative to the current folder.
std::wstring PlaylistFilePath(const std::optional<std::wstring>& pathsIniFolder,
                              std::wstring_view installFolder);

}  // namespace zelvar
