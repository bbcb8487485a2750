/*
 * Tests how ChooseTagBlock picks an ID3v1 block from a file's tail and how TrackDataFromBlock
 * decodes it into TTrackData. The helpers build tags byte by byte and pass them through
 * BlockOfFile, so each test takes the same path a real file does: read the tail, choose either the
 * block or the no-tag block, then decode.
 */
#include "player/tag_block.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using namespace std::string_literals;

// Pads the text with zero bytes up to size, or cuts it if it is longer, because ID3v1 text fields
// have fixed widths.
std::string Field(std::string text, std::size_t size) {
  text.resize(size, '\0');
  return text;
}

std::string Tag(const std::string& title, const std::string& artist, const std::string& album,
                const std::string& year, const std::string& comment, unsigned char genre) {
  // The parts add up to 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, which puts the genre number at
  // index 127.
  return "TAG" + Field(title, 30) + Field(artist, 30) + Field(album, 30) + Field(year, 4) +
         Field(comment, 30) + static_cast<char>(genre);
}

// 1000 bytes that hold no tag marker, placed before a tag so that the tag ends the file.
const std::string kAudio(1000, '\x55');

// Reads a file's bytes the way the shell does: the last 128 bytes, or the whole of a
// shorter file.
TagBlock BlockOfFile(std::string_view file) {
  // For a file shorter than a block the whole file is passed. ChooseTagBlock also gets the true
  // size, so it can refuse short content.
  const std::size_t read = std::min(file.size(), kTagBlockSize);
  return ChooseTagBlock(file.size(), file.substr(file.size() - read));
}

TTrackData TrackDataOfFile(std::string_view file) { return TrackDataFromBlock(BlockOfFile(file)); }

TEST(TagBlock, GenreNumbersGiveListNamesAndNoDataIsEmpty) {
  const struct {
    unsigned char number;
    std::string genre;
  } cases[] = {{0, "Blues"}, {17, "Rock"}, {125, "DanceHall"}, {126, ""}, {127, ""}, {255, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.number));
    EXPECT_EQ(TrackDataOfFile(kAudio + Tag("T", "A", "", "", "", c.number)).Genre, c.genre);
  }
}

TEST(TagBlock, GenreBeyondTheListIsStoredAsNoData) {
  const TagBlock block = BlockOfFile(kAudio + Tag("T", "A", "", "", "", 255));
  // A genre of 255 is rewritten as 126 in the chosen block, the same value NoTagBlock carries.
  EXPECT_EQ(static_cast<unsigned char>(block[127]), 126);
}

TEST(TagBlock, TextFieldsEndAtZeroOrFillTheirBytes) {
  const std::string fullTitle(30, 'T');
  const std::string fullArtist = "Artist that fills thirty bytes";
  const std::string file =
      kAudio + Tag(fullTitle, fullArtist, "Album   ", "1999", "first\0second"s, 8);
  EXPECT_EQ(TrackDataOfFile(file), (TTrackData{.Tagged = true,
                                               .Title = fullTitle,
                                               .Artist = fullArtist,
                                               .Album = "Album   ",
                                               .Comment = "first",
                                               .Year = "1999",
                                               .Genre = "Jazz"}));
}

TEST(TagBlock, EightBitBytesAreKeptAsTheyAre) {
  EXPECT_EQ(TrackDataOfFile(kAudio + Tag("Bj\xF6rk \xE9t\xE9", "", "", "", "", 13)).Title,
            "Bj\xF6rk \xE9t\xE9");
}

TEST(TagBlock, AFileThatIsOnlyATagIsTagged) {
  EXPECT_TRUE(TrackDataOfFile(Tag("T", "A", "", "", "", 0)).Tagged);
}

TEST(TagBlock, FilesWithoutATagAtTheirEndGiveTheNoTagBlock) {
  const std::string tag = Tag("Title", "Artist", "Album", "2001", "", 17);
  // Only a marker exactly 128 bytes before the end counts, so a tag at the start, or one ending a
  // byte early, is refused.
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"audio only", kAudio},
      {"ID3v2 tag at its start", "ID3\x03\x00\x00\x00\x00\x00\x10"s + kAudio},
      {"ID3v1 block at its start", tag + kAudio},
      {"shorter than a block", tag.substr(0, 100)},
      {"marker one byte short of the end block", kAudio + tag + "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the block and its decoded data must equal the no-tag values, so no part of an
    // unaccepted tag shows up.
    EXPECT_EQ(BlockOfFile(c.file), NoTagBlock());
    EXPECT_EQ(TrackDataOfFile(c.file), TTrackData{});
  }
}

TEST(TagBlock, UnreadableFilesGiveTheNoTagBlock) {
  const std::string tag = Tag("Title", "Artist", "Album", "2001", "", 17);
  EXPECT_EQ(ChooseTagBlock(5000, std::nullopt), NoTagBlock()) << "could not open or read";
  EXPECT_EQ(ChooseTagBlock(5000, std::string_view(tag).substr(0, 60)), NoTagBlock())
      << "short read";
  // A size below 128 is refused even though the bytes passed hold a whole tag, because the size is
  // believed over the content.
  EXPECT_EQ(ChooseTagBlock(100, tag), NoTagBlock()) << "size says the file is too short";
}

TEST(TagBlock, NoTagBlockHasNoMarkerAndNoGenre) {
  const TagBlock block = NoTagBlock();
  // NoTagBlock's first three bytes are not the marker, so decoding it gives an untagged, empty
  // TTrackData.
  EXPECT_NE(std::string_view(block.data(), 3), "TAG");
  EXPECT_EQ(static_cast<unsigned char>(block[127]), 126);
  EXPECT_EQ(TrackDataFromBlock(block), TTrackData{});
}

}  // namespace
}  // namespace zelvar
