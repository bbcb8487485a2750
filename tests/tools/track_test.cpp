// What the demo player shows of a track file and how long it plays.
#include "demoplayer/track.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zelvar::demoplayer {
namespace {

// Pads with zero bytes, or cuts, to exactly size bytes, as the fixed-width fields of the tag need.
std::string Field(std::string text, std::size_t size) {
  text.resize(size, '\0');
  return text;
}

// Yields 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes: the upper-case marker, title, artist, three
// zero-filled fields and one last byte.
std::string TagBlock(const std::string& title, const std::string& artist) {
  return "TAG" + Field(title, 30) + Field(artist, 30) + Field("", 30) + Field("", 4) +
         Field("", 30) + '\x11';
}

class TrackFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so all bytes are on disk before
    // ReadTrack opens the file.
    std::ofstream(file_, std::ios::binary) << bytes;
    return file_;
  }
  // Runs after each test, so no file is left in the temporary folder.
  void TearDown() override { std::filesystem::remove(file_); }

  std::filesystem::path file_ = std::filesystem::path(::testing::TempDir()) / "demo_player_track.mp3";
};

TEST_F(TrackFile, TitleFromTheTagOrTheFileName) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string title;
  };
  // The title is "artist - title", or the title alone when there is no artist; blanks at the end
  // are dropped and a field ends at its first zero byte; the tag counts only as the last 128 bytes
  // with the upper-case marker, and otherwise the fallback name passed in is shown.
  const Case cases[] = {
      {"artist and title", std::string(72, '\0') + TagBlock("Morning Blues", "Demo Band"),
       "Demo Band - Morning Blues"},
      {"title only", TagBlock("Odd Genre", ""), "Odd Genre"},
      {"trailing blanks not shown", TagBlock("Padded    ", "Trio  "), "Trio - Padded"},
      {"30 characters without a zero byte", TagBlock(std::string(30, 'x'), "A"),
       "A - " + std::string(30, 'x')},
      {"a field ends at its zero byte", TagBlock(std::string("Odd\0Genre", 9), std::string("Duo\0 x", 6)),
       "Duo - Odd"},
      {"an artist without a title", TagBlock("", "Demo Band"), "file name"},
      {"a title of blanks only", TagBlock("   ", "Demo Band"), "file name"},
      {"the marker in lower case", "tag" + TagBlock("Morning Blues", "Demo Band").substr(3), "file name"},
      {"a tag that is not at the end", TagBlock("Morning Blues", "Demo Band") + std::string(10, '\0'),
       "file name"},
      {"no tag", std::string(300, '\0'), "file name"},
      {"shorter than a tag", "TAG", "file name"},
  };
  for (const Case& c : cases) {
    // Write truncates the same file for each case, so no case sees bytes of the one before.
    EXPECT_EQ(ReadTrack(Write(c.bytes), "file name").title, c.title) << c.what;
  }
}

TEST_F(TrackFile, AHundredBytesPlayForASecond) {
  // 20099 bytes at 100 bytes a second is 200.99, cut down to 200.
  EXPECT_EQ(ReadTrack(Write(std::string(20099, '\0')), "").seconds, 200);
}

TEST(Track, AMissingFileIsAnUntitledTrackOfNoLength) {
  // A file that cannot be opened gives the fallback name and 0 seconds.
  const Track track = ReadTrack("no such file.mp3", "no such file");
  EXPECT_EQ(track.title, "no such file");
  EXPECT_EQ(track.seconds, 0);
}

}  // namespace
}  // namespace zelvar::demoplayer
