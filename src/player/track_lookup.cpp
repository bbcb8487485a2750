#include "player/track_lookup.h"

#include "player/playlist_entry.h"
#include "player/playlist_file.h"

namespace zelvar {

TrackLookup LookUpTrack(int entry, PlayerWindow& window, PlayerInstallation& installation) {
  const std::wstring playlist =
      PlaylistFilePath(installation.PathsIniFolder(), installation.InstallFolder());
  if (!installation.FileExists(playlist) && !window.Request(PlayerRequest::kWritePlaylist, 0)) {
    return {.playerAnswered = false};
  }
  const auto bytes = installation.ReadFile(playlist);
  if (!bytes) return {};
  const auto trackFile = FindPlaylistEntry(*bytes, entry);
  if (!trackFile) return {};
  return {.track = TrackDataFromBlock(installation.ReadTagBlock(*trackFile))};
}

}  // namespace zelvar
