/*
 * Tests FindPlaylistEntry, which takes an M3U playlist's text and a one-based entry number and
 * gives that entry's line, or nullopt. The first test's table covers line-ending styles, comment
 * and blank lines, leading and trailing whitespace, control and zero bytes, and numbers out of
 * range. The second test sweeps line lengths so that a line end falls at every offset of the
 * blocked search.
 */
#include "player/playlist_entry.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using namespace std::string_literals;

// Holds three entries with #EXTINF comment lines between them. Entry 2 is a stream address and
// entry 3 holds spaces, so an entry is a whole line and not a single word.
const std::string kExtended =
    "#EXTM3U\r\n"
    "#EXTINF:215,First Artist - First Title\r\n"
    "C:\\Music\\first.mp3\r\n"
    "#EXTINF:-1,Radio\r\n"
    "http://radio.example/stream\r\n"
    "#EXTINF:180,Third\r\n"
    "D:\\With blanks\\third track.mp3\r\n";

TEST(FindPlaylistEntry, FindsEntriesByNumber) {
  const struct {
    const char* name;
    std::string m3u;
    int entry;
    // nullopt when the playlist has no entry of that number.
    std::optional<std::string> file;
  } cases[] = {
      {"extended M3U, first", kExtended, 1, "C:\\Music\\first.mp3"},
      {"extended M3U, stream address", kExtended, 2, "http://radio.example/stream"},
      {"extended M3U, last", kExtended, 3, "D:\\With blanks\\third track.mp3"},
      {"extended M3U, beyond the last", kExtended, 4, std::nullopt},
      {"LF endings", "#EXTM3U\na.mp3\n#x\nb.mp3\n", 2, "b.mp3"},
      {"CR endings", "#EXTM3U\ra.mp3\r#x\rb.mp3\r", 2, "b.mp3"},
      {"mixed endings", "a.mp3\r\nb.mp3\nc.mp3\rd.mp3", 4, "d.mp3"},
      {"last line without an ending", "a.mp3\r\nb.mp3", 2, "b.mp3"},
      {"empty lines and blank lines", "\r\n\r\na.mp3\r\n \t \r\n\r\nb.mp3\r\n", 2, "b.mp3"},
      {"leading blanks dropped", "   \ta.mp3\r\n", 1, "a.mp3"},
      {"trailing blanks kept", "a b.mp3  \t\r\n", 1, "a b.mp3  \t"},
      {"comment after blanks", "  #comment\r\na.mp3\r\n", 1, "a.mp3"},
      {"# inside a line is no comment", "C:\\#1.mp3\r\n", 1, "C:\\#1.mp3"},
      {"control characters before an entry", "\x01\x1A\x1F" "a.mp3", 1, "a.mp3"},
      {"8-bit first byte is no blank", "\xE9t\xE9.mp3\r\n", 1, "\xE9t\xE9.mp3"},
      {"zero bytes are skipped like blanks", "\0\0a.mp3\0"s, 1, "a.mp3\0"s},
      {"fewer entries than asked", "a.mp3\r\nb.mp3\r\n", 3, std::nullopt},
      {"only comments", "#EXTM3U\r\n#EXTINF:1,x\r\n", 1, std::nullopt},
      {"empty content", "", 1, std::nullopt},
      {"entry 0", "a.mp3\r\n", 0, std::nullopt},
      {"negative entry", "a.mp3\r\n", -1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindPlaylistEntry(c.m3u, c.entry), c.file);
  }
}

// Line ends are searched for in blocks; one at any distance from the line's start, and
// from the end of the content, must be found.
TEST(FindPlaylistEntry, FindsLineEndsAtAnyDistance) {
  for (const char* ending : {"\r", "\n", "\r\n"}) {
    for (std::size_t length = 1; length <= 40; ++length) {
      const std::string first(length, 'a');
      // A short and a long second entry change the distance between the line end and the end of
      // the content.
      for (const std::string last : {"b.mp3", "b.mp3 and a name that is longer than a block"}) {
        // int{ending[1]} is 10 only for "\r\n" and 0 for either single-character ending.
        SCOPED_TRACE(testing::Message() << length << " " << last.size() << " " << int{ending[1]});
        const std::string m3u = first + ending + last;
        EXPECT_EQ(FindPlaylistEntry(m3u, 1), first);
        EXPECT_EQ(FindPlaylistEntry(m3u, 2), last);
        // The content ends without a final line ending, and that last line is entry 2, so entry 3
        // must not exist.
        EXPECT_EQ(FindPlaylistEntry(m3u, 3), std::nullopt);
      }
    }
  }
}

}  // namespace
}  // namespace zelvar
