/*
 * Picks the 128-byte ID3v1 block that stands for a file and turns it into track data.
 * ChooseTagBlock yields either the file's last bytes, when they start with "TAG", or a blank block
 * whose genre byte is kNoGenre. It caps any larger genre number at kNoGenre, so a block from
 * either function reaches TrackDataFromBlock with a genre no greater than kNoGenre.
 */
#include "player/tag_block.h"

#include <algorithm>
#include <string>

#include "player/genres.h"

namespace zelvar {
namespace {

constexpr std::string_view kMarker = "TAG";
// The genre is the block's last byte, read as unsigned, so its number runs from 0 to 255 before
// the cap.
constexpr std::size_t kGenreOffset = 127;

struct TextField {
  std::size_t offset;
  std::size_t size;
};
// Fields follow the 3-byte marker: 30 bytes each for title, artist and album, 4 for the year, then
// 30 for the comment, which ends at the genre byte (97 + 30 = 127).
constexpr TextField kTitle{3, 30};
constexpr TextField kArtist{33, 30};
constexpr TextField kAlbum{63, 30};
constexpr TextField kYear{93, 4};
constexpr TextField kComment{97, 30};

bool HasMarker(std::string_view bytes) { return bytes.starts_with(kMarker); }

int GenreNumber(const TagBlock& block) { return static_cast<unsigned char>(block[kGenreOffset]); }

// A field ends at its first zero byte or fills all its bytes; trailing blanks stay.
std::string Text(const TagBlock& block, TextField field) {
  const std::string_view bytes(block.data() + field.offset, field.size);
  // find gives npos when the field has no zero, and substr(0, npos) keeps all field.size bytes; a
  // zero at the field's first byte gives an empty text.
  return std::string(bytes.substr(0, bytes.find('\0')));
}

}  // namespace

TagBlock NoTagBlock() {
  TagBlock block{};
  block[kGenreOffset] = static_cast<char>(kNoGenre);
  return block;
}

TagBlock ChooseTagBlock(std::uint64_t fileSize, std::optional<std::string_view> lastBytes) {
  // A read of anything but exactly 128 bytes counts as no tag, so the copy below fills every byte
  // of the block and never runs past it.
  if (fileSize < kTagBlockSize || !lastBytes || lastBytes->size() != kTagBlockSize ||
      !HasMarker(*lastBytes)) {
    return NoTagBlock();
  }
  TagBlock block;
  std::copy(lastBytes->begin(), lastBytes->end(), block.begin());
  // A number above kNoGenre, for example 255, is stored as kNoGenre, so the genre reads as none.
  if (GenreNumber(block) > kNoGenre) block[kGenreOffset] = static_cast<char>(kNoGenre);
  return block;
}

TTrackData TrackDataFromBlock(const TagBlock& block) {
  // kNoGenre gives an empty genre text; any lower number is named by GenreName.
  const int genre = GenreNumber(block);
  return TTrackData{
      .Tagged = HasMarker(std::string_view(block.data(), block.size())),
      .Title = Text(block, kTitle),
      .Artist = Text(block, kArtist),
      .Album = Text(block, kAlbum),
      .Comment = Text(block, kComment),
      .Year = Text(block, kYear),
      .Genre = genre == kNoGenre ? std::string() : std::string(GenreName(genre)),
  };
}

}  // namespace zelvar
