/*
 * Builds the extended M3U text in memory from the playlist, leaving how each file path is encoded
 * to the caller's `fileText`.
 */
#include "demoplayer/playlist_text.h"

namespace zelvar::demoplayer {

std::string ExtendedM3u(const std::vector<Track>& playlist,
                        const std::function<std::string(const std::filesystem::path&)>& fileText) {
  std::string text = "#EXTM3U\r\n";
  for (const Track& track : playlist) {
    text += "#EXTINF:" + std::to_string(track.seconds) + ',' + track.title + "\r\n";
    text += fileText(track.file) + "\r\n";
  }
  return text;
}

}  // namespace zelvar::demoplayer
