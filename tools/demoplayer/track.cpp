#include "demoplayer/track.h"

#include <fstream>
#include <string_view>

namespace zelvar::demoplayer {
namespace {

// An ID3v1 tag is the file's last 128 bytes: "TAG", then fixed-size text fields, each
// ended by a zero byte unless its text fills it. Title and artist are the first two.
constexpr std::size_t kTagSize = 128;
constexpr std::string_view kTagMarker = "TAG";
constexpr std::size_t kTextFieldSize = 30;
constexpr std::size_t kTitleOffset = 3;
constexpr std::size_t kArtistOffset = kTitleOffset + kTextFieldSize;

// The player shows a field's text without the blanks some taggers pad it with.
std::string FieldText(std::string_view tag, std::size_t offset) {
  std::string_view text = tag.substr(offset, kTextFieldSize);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

Track ReadTrack(const std::filesystem::path& file, std::string untitled) {
  Track track{file, std::move(untitled), 0};
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return track;
  const std::streamoff size = in.tellg();
  track.seconds = static_cast<int>(size / kBytesPerSecond);
  if (size < static_cast<std::streamoff>(kTagSize)) return track;

  std::string tag(kTagSize, '\0');
  in.seekg(size - static_cast<std::streamoff>(kTagSize));
  if (!in.read(tag.data(), static_cast<std::streamsize>(tag.size())) || !tag.starts_with(kTagMarker)) {
    return track;
  }
  const std::string title = FieldText(tag, kTitleOffset);
  const std::string artist = FieldText(tag, kArtistOffset);
  if (!title.empty()) track.title = artist.empty() ? title : artist + " - " + title;
  return track;
}

}  // namespace zelvar::demoplayer
