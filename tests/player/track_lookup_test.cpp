#include "player/track_lookup.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_player.h"
#include "id3v2_builder.h"
#include "platform/latin1_code_page.h"
#include "player/id3v2_tag.h"
#include "player/track_file_path.h"

namespace zelvar {
namespace {

constexpr wchar_t kTrack[] = L"C:\\Music\\t.mp3";
constexpr wchar_t kInstalledPlaylist[] = L"C:\\PROGRAM FILES\\WINAMP\\winamp.m3u";

std::string Id3v2(std::string_view artist, std::string_view title) {
  std::string frames;
  if (!artist.empty()) frames += Frame(4, "TPE1", TextData(3, artist));
  if (!title.empty()) frames += Frame(4, "TIT2", TextData(3, title));
  return Tag(4, frames) + std::string(400, '\x55');
}

class TrackLookupTest : public ::testing::Test {
 protected:
  TrackLookupTest() { player.files[kInstalledPlaylist] = "#EXTM3U\r\n#EXTINF:1,x\r\nC:\\Music\\t.mp3\r\n"; }

  TrackLookup LookUp(int entry) { return LookUpTrack(entry, player, player, codePage, false); }

  const Latin1CodePage codePage;
  FakePlayer player;
};

// The sources in order: the file's ID3v2 tag, its ID3v1 tag, the player's caption; the
// first with a title names the track, and nothing else ever does.
TEST_F(TrackLookupTest, NamesComeFromTheFirstSourceWithATitle) {
  const struct {
    const char* name;
    std::string fileStart;
    std::optional<TagBlock> id3v1;
    std::wstring caption;
    std::optional<TrackNames> names;
  } cases[] = {
      {"ID3v2 before everything", Id3v2("\xE6\x97\xA5", "Two"), TitledBlock("One", "A1"), L"1. Ac - Tc - Winamp",
       TrackNames{L"\u65E5", L"Two"}},
      {"ID3v2 without a title", Id3v2("A2", ""), TitledBlock("One", "A1"), L"", TrackNames{L"A1", L"One"}},
      {"ID3v2 of version 2.2", Tag(2, "TT2"), TitledBlock("One", "A1"), L"", TrackNames{L"A1", L"One"}},
      {"ID3v1 alone, blanks after its texts", "", TitledBlock("Caf\xE9   ", "Art  "), L"",
       TrackNames{L"Art", L"Caf\u00E9"}},
      {"ID3v1 without a title", "", TitledBlock("", "A1"), L"1. Ac - Tc - Winamp [Paused]", TrackNames{L"Ac", L"Tc"}},
      {"no tag: the player's caption", std::string(500, '\x55'), std::nullopt, L"1. Ac - Tc - Winamp",
       TrackNames{L"Ac", L"Tc"}},
      {"no tag, a caption of another entry", "", std::nullopt, L"2. Ac - Tc - Winamp", std::nullopt},
      {"no tag, no caption", "", std::nullopt, L"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.files[kTrack] = c.fileStart;
    player.tagBlocks.clear();
    if (c.id3v1) player.tagBlocks[kTrack] = *c.id3v1;
    player.caption = c.caption;
    const TrackLookup lookup = LookUp(1);
    EXPECT_EQ(lookup.names, c.names);
    ASSERT_TRUE(lookup.track.has_value());
    EXPECT_EQ(lookup.track->Tagged, c.id3v1.has_value());
  }
}

TEST_F(TrackLookupTest, AnEntryThePlaylistLacksIsNamedOnlyByTheCaption) {
  player.caption = L"5. Ac - Tc - Winamp";
  EXPECT_EQ(LookUp(5).names, (TrackNames{L"Ac", L"Tc"}));
  EXPECT_EQ(LookUp(5).track, std::nullopt);
  player.caption = L"4. Ac - Tc - Winamp";
  EXPECT_EQ(LookUp(5).names, std::nullopt);
}

// The header is read first, then the tag alone, and never more than the bound however
// large the tag says it is.
TEST_F(TrackLookupTest, ReadsTheTagItsHeaderAnnouncesUpToTheBound) {
  const std::string frames = Frame(4, "TPE1", TextData(0, "A")) + Frame(4, "TIT2", TextData(0, "T"));
  const struct {
    const char* name;
    std::string fileStart;
    std::vector<std::int32_t> reads;
  } cases[] = {
      {"a small tag", Tag(4, frames) + std::string(5000, '\x55'), {10, static_cast<std::int32_t>(10 + frames.size())}},
      {"a tag that claims 200 MB", TagSized(4, frames, 200'000'000), {10, static_cast<std::int32_t>(kId3v2ReadLimit)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.files[kTrack] = c.fileStart;
    player.calls.clear();
    EXPECT_EQ(LookUp(1).names, (TrackNames{L"A", L"T"}));
    std::vector<std::int32_t> reads;
    for (const PlayerCall& call : player.calls) {
      if (call.kind == PlayerCall::Kind::kReadFileStart) reads.push_back(call.number);
    }
    EXPECT_EQ(reads, c.reads);
  }
}

// The player writes its playlist's entries relative to the playlist's folder when it
// can; Zelvar's current folder has nothing to do with them.
TEST_F(TrackLookupTest, ARelativeEntryIsReadBesideThePlaylist) {
  player.pathsIniFolder = L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\";
  player.files[L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\winamp.m3u"] = "M\xFAsica\\a.mp3\r\n\\Root\\b.mp3\r\n";
  player.tagBlocks[L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\M\u00FAsica\\a.mp3"] = TitledBlock("Beside the list");
  player.tagBlocks[L"M\u00FAsica\\a.mp3"] = TitledBlock("In the current folder");
  player.tagBlocks[L"C:\\Root\\b.mp3"] = TitledBlock("On the list's drive");
  EXPECT_EQ(LookUp(1).track->Title, "Beside the list");
  EXPECT_EQ(LookUp(2).track->Title, "On the list's drive");
}

// An entry that names a device or a path too long for every system: the file is not
// opened, even where one of that name exists, and the caption alone names the track.
TEST_F(TrackLookupTest, AnEntryThatIsNoFileToOpenIsNamedByTheCaptionAlone) {
  const std::string longPath = "C:\\" + std::string(300, 'a') + ".mp3";
  for (const std::string& entry : {std::string("CON"), std::string("C:\\Music\\nul.mp3"), std::string("COM1"),
                                   std::string("\\\\.\\pipe\\player"), longPath}) {
    SCOPED_TRACE(entry);
    player.files[kInstalledPlaylist] = "#EXTM3U\r\n" + entry + "\r\n";
    const std::wstring file = TrackFilePath(kInstalledPlaylist, codePage.ToWide(entry));
    player.files[file] = Id3v2("Device", "Garbage");
    player.tagBlocks[file] = TitledBlock("Garbage", "Device");
    player.caption = L"1. Ac - Tc - Winamp";
    player.calls.clear();
    const TrackLookup lookup = LookUp(1);
    EXPECT_EQ(lookup.names, (TrackNames{L"Ac", L"Tc"}));
    EXPECT_EQ(lookup.track, TrackDataFromBlock(NoTagBlock()));
    for (const PlayerCall& call : player.calls) {
      EXPECT_NE(call.kind, PlayerCall::Kind::kReadTagBlock);
      EXPECT_NE(call.kind, PlayerCall::Kind::kReadFileStart);
    }
  }
}

// A missing playlist is the caller's to have written: the lookup asks the player
// nothing and reads nothing until it has been asked for, and then names the entry by
// the caption alone.
TEST_F(TrackLookupTest, AMissingPlaylistIsReportedUntilItWasAskedFor) {
  player.files.clear();
  player.caption = L"1. Ac - Tc - Winamp";
  const TrackLookup missing = LookUp(1);
  EXPECT_TRUE(missing.playlistMissing);
  EXPECT_EQ(missing.names, std::nullopt);
  for (const PlayerCall& call : player.calls) {
    EXPECT_TRUE(call.kind == PlayerCall::Kind::kFolder || call.kind == PlayerCall::Kind::kFileExists) << call;
  }
  const TrackLookup askedFor = LookUpTrack(1, player, player, codePage, true);
  EXPECT_FALSE(askedFor.playlistMissing);
  EXPECT_EQ(askedFor.track, std::nullopt);
  EXPECT_EQ(askedFor.names, (TrackNames{L"Ac", L"Tc"}));
}

}  // namespace
}  // namespace zelvar
