/*
 * Checks ExtendedM3u: a #EXTM3U header, then for each track an #EXTINF line with its seconds and
 * title and a line with its path as the passed function writes it, every line ending in CR LF.
 */
#include "demoplayer/playlist_text.h"

#include <gtest/gtest.h>

namespace zelvar::demoplayer {
namespace {

// Puts a fixed folder before the file name, so the test shows that the path line comes from this
// function.
std::string AsWritten(const std::filesystem::path& file) { return "C:\\Music\\" + file.string(); }

TEST(ExtendedM3u, HeaderThenLengthTitleAndPathOfEachEntryWithCrLf) {
  const std::vector<Track> playlist = {{"a b.mp3", "Demo Band - Morning Blues", 200},
                                       {"c.mp3", "c", 0}};
  EXPECT_EQ(ExtendedM3u(playlist, AsWritten),
            "#EXTM3U\r\n"
            "#EXTINF:200,Demo Band - Morning Blues\r\nC:\\Music\\a b.mp3\r\n"
            "#EXTINF:0,c\r\nC:\\Music\\c.mp3\r\n");
}

TEST(ExtendedM3u, AnEmptyPlaylistIsTheHeaderAlone) {
  EXPECT_EQ(ExtendedM3u({}, AsWritten), "#EXTM3U\r\n");
}

}  // namespace
}  // namespace zelvar::demoplayer
