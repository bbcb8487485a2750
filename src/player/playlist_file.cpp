/*
 * Builds the playlist file's path by appending its file name to the chosen folder, with no
 * separator put between them.
 */
#include "player/playlist_file.h"

namespace zelvar {

std::wstring PlaylistFilePath(const std::optional<std::wstring>& pathsIniFolder,
                              std::wstring_view installFolder) {
  std::wstring path = pathsIniFolder ? *pathsIniFolder : std::wstring(installFolder);
  path += kPlaylistFileName;
  return path;
}

}  // namespace zelvar
