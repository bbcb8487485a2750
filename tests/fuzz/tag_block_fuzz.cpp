// The ID3v1 block at the end of a track file. The input is the whole file; the shell
// reads its last 128 bytes, and a shorter file gives a short read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "player/genres.h"
#include "player/tag_block.h"

using namespace zelvar;

namespace {

bool IsGenreName(std::string_view text) {
  for (int genre = 0; genre < kGenreCount; ++genre) {
    if (GenreName(genre) == text) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const std::string_view lastBytes = file.substr(file.size() - std::min(file.size(), kTagBlockSize));
  const TagBlock block = ChooseTagBlock(file.size(), lastBytes);
  const TTrackData track = TrackDataFromBlock(block);

  FUZZ_CHECK(track.Tagged == (file.size() >= kTagBlockSize && lastBytes.starts_with("TAG")));
  FUZZ_CHECK(track.Title.size() <= 30 && track.Artist.size() <= 30 && track.Album.size() <= 30 &&
             track.Comment.size() <= 30 && track.Year.size() <= 4);
  FUZZ_CHECK(track.Genre.empty() || IsGenreName(track.Genre));
  return 0;
}
