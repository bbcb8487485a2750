#pragma once
// The file a playlist entry names. Players write entries relative to the playlist's own
// folder when they can, and read them so; Zelvar's current folder has nothing to do
// with them.
#include <string>
#include <string_view>

namespace zelvar {

// `entry` as a path: a full path ("C:\x.mp3", "\\server\share\x.mp3") or an address
// ("http://...") unchanged; one from a drive's root ("\Music\x.mp3") on the playlist's
// drive or share; any other relative to the folder of `playlistPath`. A playlist path
// without a folder leaves the entry as it is.
std::wstring TrackFilePath(std::wstring_view playlistPath, std::wstring_view entry);

}  // namespace zelvar
