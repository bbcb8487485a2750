#include "demoplayer/track.h"

#include <fstream>
#include <optional>

#include "player/tag_block.h"

namespace zelvar::demoplayer {
namespace {

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::optional<std::string> LastBytes(std::ifstream& in, std::uint64_t size) {
  if (size < kTagBlockSize) return std::nullopt;
  std::string bytes(kTagBlockSize, '\0');
  in.seekg(static_cast<std::streamoff>(size - kTagBlockSize));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace

Track ReadTrack(const std::filesystem::path& file, std::string untitled) {
  Track track{file, std::move(untitled), 0};
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return track;
  const auto size = static_cast<std::uint64_t>(in.tellg());
  track.seconds = static_cast<int>(size / kBytesPerSecond);

  const TTrackData tag = TrackDataFromBlock(ChooseTagBlock(size, LastBytes(in, size)));
  const std::string title = WithoutTrailingBlanks(tag.Title);
  const std::string artist = WithoutTrailingBlanks(tag.Artist);
  if (!artist.empty() && !title.empty()) {
    track.title = artist + " - " + title;
  } else if (!title.empty()) {
    track.title = title;
  }
  return track;
}

}  // namespace zelvar::demoplayer
