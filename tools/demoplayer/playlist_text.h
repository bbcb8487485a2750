#pragma once
// The playlist file as the player writes it on request: extended M3U.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "demoplayer/player_model.h"

namespace zelvar::demoplayer {

// "#EXTM3U", then for each entry "#EXTINF:<seconds>,<title>" and the entry's file as
// `fileText` writes it (an absolute path in the 8-bit code page); CR LF after every line.
std::string ExtendedM3u(const std::vector<Track>& playlist,
                        const std::function<std::string(const std::filesystem::path&)>& fileText);

}  // namespace zelvar::demoplayer
