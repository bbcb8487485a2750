/*
 * Lists the folder's regular files with the extension ".mp3", sorts them by path and reads each as
 * a track. The file stem, in the 8-bit code page, serves as the title when the file's tag gives
 * none.
 */
#include "demoplayer/sample_tracks_win.h"

#include <algorithm>

#include "demoplayer/track.h"
#include "platform/text_codec.h"

namespace zelvar::demoplayer {

std::vector<Track> SampleTracks(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error_code overload, a missing folder gives an empty range instead of throwing.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.is_regular_file(error) && item.path().extension() == L".mp3") files.push_back(item.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Track> tracks;
  for (const auto& file : files) tracks.push_back(ReadTrack(file, WideToAnsi(file.stem().wstring())));
  return tracks;
}

}  // namespace zelvar::demoplayer
