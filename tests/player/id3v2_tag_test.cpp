/*
 * Tests ReadId3v2Names and Id3v2TagLength over tags made with the builder. The cases cover the
 * four text encodings under 2.3 and 2.4, broken text turned into U+FFFD, which frames are taken,
 * extended headers, unsynchronisation of a whole tag or of single frames, frame format flags, and
 * bytes that are not a supported tag. They also check that cut buffers or sizes that lie never
 * lead the reader past its input. Every read goes through Read, and unwanted names or a rejected
 * tag show up as mismatches printed by the operator below.
 */
#include "player/id3v2_tag.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "id3v2_builder.h"

namespace zelvar {

std::ostream& operator<<(std::ostream& out, const TrackNames& names) {
  out << "{artist";
  // Each name is printed as hex code units so a mismatch in non-ASCII text shows which unit
  // differs; std::dec puts the stream back to decimal.
  for (const wchar_t c : names.artist) out << ' ' << std::hex << static_cast<unsigned>(c) << std::dec;
  out << ", title";
  for (const wchar_t c : names.title) out << ' ' << std::hex << static_cast<unsigned>(c) << std::dec;
  return out << "}";
}

namespace {

// U+1F3B5, outside the basic plane: a surrogate pair in UTF-16.
const std::wstring kNote{static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDFB5)};

// The reader over a buffer of exactly the tag's size, so that AddressSanitizer sees any
// read past its end.
std::optional<TrackNames> Read(std::string_view bytes) {
  // A view into a longer string would hide a read past the tag's end; the exact-size copy leaves
  // no slack.
  const std::vector<char> exact(bytes.begin(), bytes.end());
  return ReadId3v2Names(std::string_view(exact.data(), exact.size()));
}

// The artist frame comes before the title, and both are sized truly.
std::string NamesFrames(int version, std::string_view artistData, std::string_view titleData) {
  return Frame(version, "TPE1", artistData) + Frame(version, "TIT2", titleData);
}

TEST(Id3v2Tag, ReadsArtistAndTitleInEveryEncodingOfBothVersions) {
  // Each case's data is the artist frame. The fixed Latin-1 title "T" after it checks that the
  // reader went on past that frame. Text ends at the first zero unit, so "Air\0" gives "Air" and
  // the trailing "xx" is ignored. Encoding 4 gives an empty name.
  const struct {
    const char* name;
    std::string data;
    std::wstring text;
  } encodings[] = {
      {"Latin-1", TextData(0, "Beyonc\xE9"), L"Beyonc\u00E9"},
      {"Latin-1, ended", TextData(0, std::string("Air\0", 4)), L"Air"},
      {"UTF-16, little-endian mark", TextData(1, Utf16Bytes(u"\u0416\u0443\u043A", false, true)), L"\u0416\u0443\u043A"},
      {"UTF-16, big-endian mark", TextData(1, Utf16Bytes(u"\u0416\u0443\u043A", true, true)), L"\u0416\u0443\u043A"},
      {"UTF-16 without a mark: big-endian", TextData(1, Utf16Bytes(u"Ab", true, false)), L"Ab"},
      {"UTF-16, ended", TextData(1, Utf16Bytes(std::u16string_view(u"Ab\0", 3), false, true) + "xx"), L"Ab"},
      {"UTF-16, a pair", TextData(1, Utf16Bytes(u"\U0001F3B5", false, true)), kNote},
      {"UTF-16BE", TextData(2, Utf16Bytes(u"\u65E5\u672C", true, false)), L"\u65E5\u672C"},
      {"UTF-8", TextData(3, "\xE6\x97\xA5\xE6\x9C\xAC \xC3\xA9"), L"\u65E5\u672C \u00E9"},
      {"UTF-8 beyond the basic plane", TextData(3, "\xF0\x9F\x8E\xB5"), kNote},
      {"UTF-8, ended", TextData(3, std::string("a\0b", 3)), L"a"},
      {"empty frame", "", L""},
      {"encoding byte alone", TextData(3, ""), L""},
      {"unknown encoding", TextData(4, "abc"), L""},
  };
  // Running every case under both versions also covers both forms of frame size.
  for (const int version : {3, 4}) {
    for (const auto& e : encodings) {
      const auto names = Read(Tag(version, NamesFrames(version, e.data, TextData(0, "T"))));
      EXPECT_EQ(names, (TrackNames{e.text, L"T"})) << "2." << version << ", " << e.name;
    }
  }
}

TEST(Id3v2Tag, BrokenTextBecomesReplacementCharacters) {
  // Each bad UTF-8 byte becomes its own U+FFFD. A three-byte sequence cut after two bytes gives
  // two, an overlong form gives two, and an encoded surrogate gives three. Encoding 2 is
  // big-endian UTF-16 without a mark, so 00 41 is "A" and a last odd byte is dropped.
  const struct {
    const char* name;
    std::string data;
    std::wstring text;
  } cases[] = {
      {"UTF-8 lone continuation", TextData(3, "a\x80z"), L"a\uFFFDz"},
      {"UTF-8 cut sequence", TextData(3, "a\xE6\x97z"), L"a\uFFFD\uFFFDz"},
      {"UTF-8 overlong", TextData(3, "\xC0\xAF"), L"\uFFFD\uFFFD"},
      {"UTF-8 surrogate", TextData(3, "\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD"},
      {"UTF-8 beyond U+10FFFF", TextData(3, "\xF4\x90\x80\x80"), L"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"UTF-8 lead at the end", TextData(3, "a\xF0"), L"a\uFFFD"},
      {"UTF-16 lone high surrogate", TextData(2, std::string("\xD8\x3C\x00\x41", 4)), L"\uFFFDA"},
      {"UTF-16 lone low surrogate", TextData(2, std::string("\xDF\xB5", 2)), L"\uFFFD"},
      {"UTF-16 odd byte at the end", TextData(2, std::string("\x00\x41\x00", 3)), L"A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(Tag(4, Frame(4, "TIT2", c.data))), (TrackNames{L"", c.text})) << c.name;
  }
}

TEST(Id3v2Tag, TakesTheFirstOfEachFrameAmongOthersAndStopsAtPadding) {
  // The reader must skip the 300-byte APIC frame by its size and ignore the second TIT2. The 64
  // zero bytes are padding, so the TPE1 after them is never reached and the artist stays empty.
  const std::string frames = Frame(4, "TALB", TextData(0, "Album")) + Frame(4, "APIC", std::string(300, '\xFF')) +
                             Frame(4, "TIT2", TextData(0, "First")) + Frame(4, "TIT2", TextData(0, "Second")) +
                             std::string(64, '\0') + Frame(4, "TPE1", TextData(0, "After padding"));
  EXPECT_EQ(Read(Tag(4, frames)), (TrackNames{L"", L"First"}));
  // A valid header with an empty body is still a tag and gives empty names, not nullopt.
  EXPECT_EQ(Read(Tag(3, "")), TrackNames{}) << "a tag without frames";
}

TEST(Id3v2Tag, SkipsTheExtendedHeaderOfEitherVersion) {
  // 2.3 counts it without its size field: 6 bytes of flags and padding size after it.
  const std::string extended23 = BigEndianBytes(6) + std::string(6, '\0');
  // 2.4 counts it with its size field: 6 bytes in all, or more with flag data.
  const std::string extended24 = SyncSafeBytes(6) + std::string("\x01\x00", 2);
  // Size 12 counts the four size bytes, the flag-byte count 01, the flags byte 20, the length byte
  // 05 and five data bytes: 4 + 1 + 1 + 1 + 5.
  const std::string extended24Crc = SyncSafeBytes(12) + std::string("\x01\x20\x05", 3) + std::string(5, '\x7F');
  const struct {
    const char* name;
    std::string tag;
  } cases[] = {
      {"2.3", Tag(3, extended23 + NamesFrames(3, TextData(0, "A"), TextData(0, "T")), 0x40)},
      {"2.4", Tag(4, extended24 + NamesFrames(4, TextData(0, "A"), TextData(0, "T")), 0x40)},
      {"2.4 with a CRC", Tag(4, extended24Crc + NamesFrames(4, TextData(0, "A"), TextData(0, "T")), 0x40)},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.tag), (TrackNames{L"A", L"T"})) << c.name;
}

// 0xFF bytes in a title (Latin-1 "ÿ", UTF-16 units such as U+00FF and U+FF21) are stored
// with a zero byte after them.
TEST(Id3v2Tag, UndoesUnsynchronisation) {
  // The Latin-1 artist is two 0xFF bytes. The little-endian title stores FF FE, FF 00, 21 FF.
  // Every unit therefore holds an 0xFF, and unsynchronising puts zeros all through the data.
  const std::string artist = TextData(0, "\xFF\xFF");
  const std::string title = TextData(1, Utf16Bytes(u"\u00FF\uFF21", false, true));
  const struct {
    const char* name;
    std::string tag;
  } cases[] = {
      {"2.3: the whole tag", Tag(3, Unsynchronised(NamesFrames(3, artist, title)), 0x80)},
      {"2.4: each frame, by the tag's flag",
       Tag(4, Frame(4, "TPE1", Unsynchronised(artist)) + Frame(4, "TIT2", Unsynchronised(title)), 0x80)},
      {"2.4: each frame, by its own flag",
       Tag(4, Frame(4, "TPE1", Unsynchronised(artist), 0x02) + Frame(4, "TIT2", Unsynchronised(title), 0x02))},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.tag), (TrackNames{L"\u00FF\u00FF", L"\u00FF\uFF21"})) << c.name;
}

TEST(Id3v2Tag, ReadsAroundFrameFlagsAndSkipsWhatItCannotDecode) {
  const std::string text = TextData(0, "Title");
  const struct {
    const char* name;
    int version;
    std::string frame;
    std::wstring title;
  } cases[] = {
      {"2.4 data length", 4, Frame(4, "TIT2", SyncSafeBytes(6) + text, 0x01), L"Title"},
      {"2.4 group", 4, Frame(4, "TIT2", "\x07" + text, 0x40), L"Title"},
      {"2.4 group and data length", 4, Frame(4, "TIT2", "\x07" + SyncSafeBytes(6) + text, 0x41), L"Title"},
      {"2.4 data length, unsynchronised", 4,
       Frame(4, "TIT2", SyncSafeBytes(2) + Unsynchronised(TextData(0, "\xFF")), 0x03), L"\u00FF"},
      {"2.4 compressed", 4, Frame(4, "TIT2", SyncSafeBytes(6) + "x\x9C\x01\x02", 0x09), L""},
      {"2.4 encrypted", 4, Frame(4, "TIT2", "\x80" + text, 0x04), L""},
      {"2.4 data length missing", 4, Frame(4, "TIT2", std::string(2, '\0'), 0x01), L""},
      {"2.3 group", 3, Frame(3, "TIT2", "\x07" + text, 0x20), L"Title"},
      {"2.3 compressed", 3, Frame(3, "TIT2", BigEndianBytes(6) + "x\x9C", 0x80), L""},
      {"2.3 encrypted", 3, Frame(3, "TIT2", "\x80" + text, 0x40), L""},
  };
  for (const auto& c : cases) {
    // The TPE1 after each case's frame shows that the reader stepped over it by its stored size,
    // even when the title could not be decoded.
    const std::string tag = Tag(c.version, c.frame + Frame(c.version, "TPE1", TextData(0, "A")));
    EXPECT_EQ(Read(tag), (TrackNames{L"A", c.title})) << c.name;
  }
}

TEST(Id3v2Tag, OtherVersionsAndOtherBytesAreNoTag) {
  const std::string frames = NamesFrames(4, TextData(0, "A"), TextData(0, "T"));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"an MPEG frame", "\xFF\xFB\x90\x64" + std::string(200, '\0')},
      {"ID3v1 at the start", "TAG" + std::string(125, 'x')},
      {"version 2.2", Tag(2, std::string("TT2\x00\x00\x02\x00T", 8))},
      {"version 2.5", Tag(5, frames)},
      {"header cut short", Tag(4, frames).substr(0, 9)},
      {"size with a top bit set", std::string("ID3\x04\x00\x00\x00\x00\x80\x10", 10) + frames},
      {"version 0xFF", Tag(0xFF, frames)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.bytes), std::nullopt) << c.name;
    // A rejected tag must also report length 0.
    EXPECT_EQ(Id3v2TagLength(c.bytes), 0u) << c.name;
  }
}

TEST(Id3v2Tag, LengthCoversHeaderAndBody) {
  // 1000 body bytes plus the ten-byte header.
  EXPECT_EQ(Id3v2TagLength(Tag(4, std::string(1000, 'x'))), 1010u);
  // 0x0FFFFFFF is the largest sync-safe size, with all 28 bits set. The second check shows that
  // the length comes from the header alone.
  EXPECT_EQ(Id3v2TagLength(TagSized(3, "", 0x0FFFFFFF)), 10u + 0x0FFFFFFF);
  EXPECT_EQ(Id3v2TagLength(TagSized(3, "", 0x0FFFFFFF).substr(0, 10)), 10u + 0x0FFFFFFF) << "the header is enough";
}

// A tag cut short (a bounded read, a file that ends early) and sizes that claim more
// than there is give what the whole frames before them hold.
TEST(Id3v2Tag, SizesThatLieNeverReachPastTheBytesHeld) {
  const std::string frames = NamesFrames(4, TextData(0, "Artist"), TextData(0, "Title"));
  // This is the size of the TPE1 frame, and so the offset in the body where the title frame
  // starts.
  const std::size_t titleFrame = Frame(4, "TPE1", TextData(0, "Artist")).size();
  const struct {
    const char* name;
    std::string tag;
    TrackNames names;
  } cases[] = {
      {"cut in the title frame", Tag(4, frames).substr(0, 10 + titleFrame + 12), {L"Artist", L""}},
      {"cut in the title frame's header", Tag(4, frames).substr(0, 10 + titleFrame + 4), {L"Artist", L""}},
      {"tag longer than the bytes", TagSized(4, frames, 100000), {L"Artist", L"Title"}},
      {"tag shorter than its frames", TagSized(4, frames, static_cast<std::uint32_t>(titleFrame + 5)), {L"Artist", L""}},
      {"frame beyond the tag",
       Tag(4, FrameSized(4, "TIT2", TextData(0, "T"), 5000) + Frame(4, "TPE1", TextData(0, "A"))), {}},
      {"frame size with a top bit set",
       Tag(4, std::string("TIT2\x00\x00\x80\x02\x00\x00", 10) + TextData(0, "T") + Frame(4, "TPE1", TextData(0, "A"))), {}},
      {"2.3 frame size near 4 GiB",
       Tag(3, FrameSized(3, "TIT2", TextData(0, "T"), 0xFFFFFFF0) + Frame(3, "TPE1", TextData(0, "A"))), {}},
      {"extended header beyond the tag", Tag(4, SyncSafeBytes(5000) + frames, 0x40), {}},
      {"extended header of 2.4 too small", Tag(4, SyncSafeBytes(2) + frames, 0x40), {}},
      {"extended header's size cut", Tag(3, std::string("\x00\x00", 2), 0x40), {}},
      {"2.3 extended header near 4 GiB", Tag(3, BigEndianBytes(0xFFFFFFFC) + frames, 0x40), {}},
      {"a frame id of other bytes", Tag(4, std::string("ti t\x00\x00\x00\x02\x00\x00", 10) + TextData(0, "T") + frames), {}},
  };
  // Every case here must give names, never nullopt: the header itself is valid.
  for (const auto& c : cases) EXPECT_EQ(Read(c.tag), c.names) << c.name;
}

// Every start of a tag with every kind of part, read over exactly its bytes.
TEST(Id3v2Tag, EveryCutOfATagReadsSafely) {
  // A TXXX frame to skip, a TPE1 with a group byte, a data length and unsynchronised UTF-16 (flags
  // 0x43), and a four-byte UTF-8 title.
  const std::string frames = Frame(4, "TXXX", TextData(3, "x")) +
                             Frame(4, "TPE1", "\x07" + SyncSafeBytes(9) + Unsynchronised(TextData(1, Utf16Bytes(u"\u00FFb", false, true))), 0x43) +
                             Frame(4, "TIT2", TextData(3, "\xF0\x9F\x8E\xB5"));
  for (const std::string& tag :
       {Tag(4, SyncSafeBytes(6) + std::string("\x01\x00", 2) + frames, 0x40),
        Tag(3, Unsynchronised(BigEndianBytes(6) + std::string(6, '\0') +
                              NamesFrames(3, TextData(1, Utf16Bytes(u"\u00FF", false, true)), TextData(0, "\xFF"))),
            0xC0)}) {
    // Every prefix from 0 bytes up to the whole tag is read and its result thrown away. What
    // matters is that no read goes past the exact-size buffer.
    for (std::size_t size = 0; size <= tag.size(); ++size) Read(std::string_view(tag).substr(0, size));
    EXPECT_TRUE(Read(tag).has_value());
  }
  // Read whole, the 2.4 tag gives the artist with its 0xFF restored and the UTF-8 title as a
  // surrogate pair.
  EXPECT_EQ(Read(Tag(4, SyncSafeBytes(6) + std::string("\x01\x00", 2) + frames, 0x40)),
            (TrackNames{L"\u00FFb", kNote}));
}

}  // namespace
}  // namespace zelvar
