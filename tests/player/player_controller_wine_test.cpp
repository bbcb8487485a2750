// The player controller against the demo player: what each property and command sends
// and how, starting the player, and the poll's events with a player that works, one
// that hangs and one that keeps its playlist elsewhere.
#include "player/player_controller_win.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/unique_handle.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using demoplayer::ControlCommand;
using demoplayer::LoggedMessage;
using demoplayer::Way;
using test_support::DemoPlayer;
using test_support::DemoPlayerSetup;
using test_support::PumpFor;
using test_support::PumpUntil;
using test_support::RegistryView;
using test_support::TemporaryFolder;
using test_support::WaitUntil;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bound of a send to the player, and what a busy machine may add to it.
constexpr ULONGLONG kBoundMs = 200;
constexpr ULONGLONG kSlackMs = 150;
constexpr DWORD kEventWaitMs = 5000;
// A command the player does not know: it only logs it.
constexpr WPARAM kMarkerCommand = 39999;

LoggedMessage Sent(UINT message, std::int64_t wParam, std::int64_t lParam) {
  return {Way::kSent, message, wParam, lParam};
}
LoggedMessage Posted(std::int64_t command) { return {Way::kPosted, WM_COMMAND, command, 0}; }
LoggedMessage Asked(std::int64_t request) { return Sent(WM_USER, 0, request); }

int PlayerWindowCount() {
  int count = 0;
  for (HWND window = nullptr; (window = ::FindWindowExW(nullptr, window, L"Winamp v1.x", nullptr));) ++count;
  return count;
}

class PlayerControllerTest : public ::testing::Test {
 protected:
  PlayerControllerTest() {
    controller.OnTrackChange = [this](Component& sender) {
      EXPECT_EQ(&sender, &controller);
      events.push_back("track");
    };
    controller.OnListChange = [this](Component&) { events.push_back("list"); };
  }

  // The messages `action` makes the player log, once the player has handled all of them:
  // a marker posted after them comes last. No poll runs meanwhile.
  static std::vector<LoggedMessage> MessagesOf(const DemoPlayer& player, const std::function<void()>& action) {
    const std::size_t before = player.Log().size();
    action();
    ::PostMessageW(player.Window(), WM_COMMAND, kMarkerCommand, 0);
    std::vector<LoggedMessage> log;
    const bool marked = WaitUntil([&] {
      log = player.Log();
      return log.size() > before && log.back() == Posted(kMarkerCommand);
    });
    EXPECT_TRUE(marked) << "the player did not get to the marker";
    if (!marked) return {};
    return {log.begin() + static_cast<std::ptrdiff_t>(before), log.end() - 1};
  }

  // The events the next change raises, with anything that would come twice.
  std::vector<std::string> NextEvents() {
    events.clear();
    PumpUntil([&] { return !events.empty(); });
    PumpFor(100);
    return std::exchange(events, {});
  }

  PlayerController controller{nullptr, "player_"};
  std::vector<std::string> events;
};

TEST_F(PlayerControllerTest, PropertiesReadWhatThePlayerDoes) {
  DemoPlayer player;
  EXPECT_TRUE(controller.Started());
  EXPECT_EQ(controller.PlayState(), TPlayState::psStop);

  player.Control(ControlCommand::kPlayEntry, 2);
  EXPECT_EQ(controller.PlayState(), TPlayState::psPlay);
  EXPECT_EQ(controller.TrackNumber(), 3);
  controller.SetTrackTime(61000);
  player.Control(ControlCommand::kPause);
  EXPECT_EQ(controller.PlayState(), TPlayState::psPause);
  EXPECT_GE(controller.TrackTime(), 61000);
  EXPECT_LT(controller.TrackTime(), 62000);

  controller.SetPlaySequence(TPlaySequence::psqRandom);
  EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqRandom);
  controller.SetPlaySequence(TPlaySequence::psqNext);
  EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqNext);

  EXPECT_TRUE(controller.Visible());
  controller.SetVisible(false);
  EXPECT_TRUE(PumpUntil([&] { return !controller.Visible(); }));
  controller.SetVisible(true);
  EXPECT_TRUE(PumpUntil([&] { return controller.Visible(); }));

  player.End();
  EXPECT_FALSE(controller.Started());
  EXPECT_FALSE(controller.Visible());
  EXPECT_EQ(controller.PlayState(), TPlayState::psStop);
  EXPECT_EQ(controller.PlaySequence(), TPlaySequence::psqNext);
  EXPECT_EQ(controller.TrackNumber(), 1);
  EXPECT_EQ(controller.TrackTime(), 0);
  controller.NextTrack();  // dropped, and at once
}

TEST_F(PlayerControllerTest, EachOperationReachesThePlayerItsOwnWay) {
  DemoPlayer player;
  const struct {
    const char* name;
    std::function<void()> action;
    std::vector<LoggedMessage> expected;
  } cases[] = {
      {"Started", [&] { (void)controller.Started(); }, {Asked(0)}},
      {"PlayState", [&] { (void)controller.PlayState(); }, {Asked(104)}},
      {"TrackTime", [&] { (void)controller.TrackTime(); }, {Asked(105)}},
      {"TrackTime :=", [&] { controller.SetTrackTime(1500); }, {Sent(WM_USER, 1500, 106)}},
      {"TrackNumber", [&] { (void)controller.TrackNumber(); }, {Asked(125)}},
      {"PlaySequence", [&] { (void)controller.PlaySequence(); }, {Asked(250)}},
      {"PlaySequence :=", [&] { controller.SetPlaySequence(TPlaySequence::psqRandom); }, {Sent(WM_USER, 1, 252)}},
      {"PreviousTrack", [&] { controller.PreviousTrack(); }, {Posted(40044)}},
      {"NextTrack", [&] { controller.NextTrack(); }, {Posted(40048)}},
      {"ToggleRepeat", [&] { controller.ToggleRepeat(); }, {Posted(40022)}},
      {"SkipBack5Sec", [&] { controller.SkipBack5Sec(); }, {Posted(40144)}},
      {"SkipForward5Sec", [&] { controller.SkipForward5Sec(); }, {Posted(40148)}},
      {"VolumeUp", [&] { controller.VolumeUp(); }, {Sent(WM_COMMAND, 40058, 0)}},
      {"VolumeDown", [&] { controller.VolumeDown(); }, {Sent(WM_COMMAND, 40059, 0)}},
      {"PlayState := psStop", [&] { controller.SetPlayState(TPlayState::psStop); }, {Posted(40047)}},
      // Stopped, the player stops at once instead of fading out.
      {"StopWithFadeOut", [&] { controller.StopWithFadeOut(); }, {Posted(40147)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessagesOf(player, c.action), c.expected) << c.name;
  }
}

TEST_F(PlayerControllerTest, PlayAndPauseStepsInEveryStateAndWithAnEmptyPlaylist) {
  DemoPlayer player;
  enum Setup { kStopped, kPlaying, kPaused, kEmpty };
  const struct {
    Setup setup;
    TPlayState wanted;
    std::vector<LoggedMessage> expected;
    TPlayState after;
  } cases[] = {
      {kStopped, TPlayState::psPlay, {Asked(124), Asked(104), Posted(40045)}, TPlayState::psPlay},
      {kPaused, TPlayState::psPlay, {Asked(124), Asked(104), Posted(40046)}, TPlayState::psPlay},
      {kPlaying, TPlayState::psPlay, {Asked(124), Asked(104)}, TPlayState::psPlay},
      {kEmpty, TPlayState::psPlay, {Asked(124)}, TPlayState::psStop},
      {kPlaying, TPlayState::psPause, {Asked(104), Posted(40046)}, TPlayState::psPause},
      {kPaused, TPlayState::psPause, {Asked(104)}, TPlayState::psPause},
      {kStopped, TPlayState::psPause, {Asked(104)}, TPlayState::psStop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "setup " << c.setup << ", wanted " << c.wanted);
    if (c.setup == kEmpty) {
      player.Control(ControlCommand::kClearPlaylist);
    } else {
      player.Control(ControlCommand::kStop);
      if (c.setup != kStopped) player.Control(ControlCommand::kPlay);
      if (c.setup == kPaused) player.Control(ControlCommand::kPause);
    }
    EXPECT_EQ(MessagesOf(player, [&] { controller.SetPlayState(c.wanted); }), c.expected);
    EXPECT_EQ(controller.PlayState(), c.after);
    if (c.setup == kEmpty) player.Control(ControlCommand::kAddEntries, 6);
  }
}

TEST_F(PlayerControllerTest, TrackNumberPlaysThatEntryFromItsStartWhateverPlayedBefore) {
  DemoPlayer player;
  for (const bool playing : {true, false}) {
    player.Control(ControlCommand::kPlayEntry, 0);
    if (!playing) player.Control(ControlCommand::kStop);
    // Sent and posted messages keep their order among themselves, not with each other.
    std::vector<LoggedMessage> sent, posted;
    for (const LoggedMessage& message : MessagesOf(player, [&] { controller.SetTrackNumber(3); })) {
      (message.way == Way::kPosted ? posted : sent).push_back(message);
    }
    EXPECT_THAT(sent, ElementsAre(Sent(WM_USER, 2, 121), Asked(124)));
    EXPECT_THAT(posted, ElementsAre(Posted(40047), Posted(40045)));
    EXPECT_EQ(controller.PlayState(), TPlayState::psPlay);
    EXPECT_EQ(controller.TrackNumber(), 3);
    EXPECT_LT(controller.TrackTime(), 1000);
  }
}

TEST_F(PlayerControllerTest, StartedStartsTheRegisteredPlayerInEitherRegistryView) {
  for (const RegistryView view : {RegistryView::k32Bit, RegistryView::k64Bit}) {
    SCOPED_TRACE(view == RegistryView::k32Bit ? "32-bit view" : "64-bit view");
    DemoPlayer player({.registryViews = {view}, .start = false});
    ASSERT_NE(player.Folder().find(L' '), std::wstring::npos) << "the folder has a blank";
    controller.SetStarted(true);
    EXPECT_TRUE(player.WaitForWindow(kEventWaitMs));
    EXPECT_TRUE(controller.Started());
  }
}

TEST_F(PlayerControllerTest, StartedNeverRunsAProgramNamedByTheFolderUpToItsBlank) {
  DemoPlayer player({.start = false});
  // "...\Demo Player\Winamp.exe" read up to its blank names "...\Demo.exe".
  const std::wstring planted = (TemporaryFolder() / L"Demo.exe").wstring();
  ASSERT_TRUE(::CopyFileW(player.ProgramFile().c_str(), planted.c_str(), FALSE));
  controller.SetStarted(true);
  EXPECT_TRUE(player.WaitForWindow(kEventWaitMs));
  PumpFor(300);
  EXPECT_EQ(PlayerWindowCount(), 1);
  player.End();
  ::DeleteFileW(planted.c_str());
}

TEST_F(PlayerControllerTest, StartedWhileRunningOnlyAsksAndFalsePostsTheExit) {
  DemoPlayer player;
  EXPECT_EQ(MessagesOf(player, [&] { controller.SetStarted(true); }), std::vector{Asked(0)});
  PumpFor(300);
  EXPECT_EQ(PlayerWindowCount(), 1);

  const std::size_t before = player.Log().size();
  controller.SetStarted(false);
  ASSERT_TRUE(WaitUntil([&] { return player.Window() == nullptr; }));
  const auto log = player.Log();
  EXPECT_EQ(std::vector(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
            (std::vector{Asked(0), Posted(40001)}));
  controller.SetStarted(false);  // nothing runs: nothing to do
}

// Without an uninstall entry the player is looked for on the PATH, and only there.
TEST_F(PlayerControllerTest, StartedWithoutRegistryEntryFindsThePlayerOnThePathOnly) {
  DemoPlayer player({.registryViews = {}, .start = false});
  std::wstring folder = player.Folder();
  folder.pop_back();
  wchar_t previousFolder[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, previousFolder);

  static wchar_t previousPath[32768] = {};
  ::GetEnvironmentVariableW(L"PATH", previousPath, 32768);

  ::SetCurrentDirectoryW(folder.c_str());
  ::SetEnvironmentVariableW(L"PATH", (std::wstring(L".;") + previousPath).c_str());
  controller.SetStarted(true);
  EXPECT_FALSE(player.WaitForWindow(1000)) << "started from the current folder";
  ::SetCurrentDirectoryW(previousFolder);

  ::SetEnvironmentVariableW(L"PATH", (folder + L';' + previousPath).c_str());
  controller.SetStarted(true);
  EXPECT_TRUE(player.WaitForWindow(kEventWaitMs));
  ::SetEnvironmentVariableW(L"PATH", previousPath);
}

TEST_F(PlayerControllerTest, PollReportsTrackAndListChangesWithTheTracksTag) {
  DemoPlayer player;
  EXPECT_THAT(NextEvents(), ElementsAre("list", "track"));
  EXPECT_EQ(controller.TrackData(), (TTrackData{.Tagged = true,
                                                .Title = "Morning Blues",
                                                .Artist = "Demo Band",
                                                .Album = "Zelvar Samples",
                                                .Comment = "first sample",
                                                .Year = "2024",
                                                .Genre = "Blues"}));

  player.Control(ControlCommand::kPlayEntry, 1);
  EXPECT_THAT(NextEvents(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData().Title, "A Title Of Thirty Characters!!");
  EXPECT_EQ(controller.TrackData().Genre, "DanceHall");

  player.Control(ControlCommand::kPlayEntry, 2);  // a file without a tag
  EXPECT_THAT(NextEvents(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData(), TTrackData{});

  const std::size_t before = player.Log().size();
  player.Control(ControlCommand::kAddEntries, 2);
  EXPECT_THAT(NextEvents(), ElementsAre("list"));
  const auto log = player.Log();
  EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), Asked(120)), 1);

  player.End();
  EXPECT_THAT(NextEvents(), ElementsAre("list", "track"));
}

TEST_F(PlayerControllerTest, HungPlayerCausesNoChangeAndNoFreeze) {
  DemoPlayer player;
  NextEvents();
  constexpr DWORD kHangMs = 2000;
  player.Hang(kHangMs);
  const ULONGLONG hungAt = ::GetTickCount64();

  const ULONGLONG asked = ::GetTickCount64();
  EXPECT_FALSE(controller.Started()) << "an unanswered query reads as 0";
  EXPECT_LE(::GetTickCount64() - asked, kBoundMs + kSlackMs);

  // The poll goes on meanwhile; no tick keeps the thread from its other messages longer
  // than one bound.
  ULONGLONG longestTick = 0;
  PumpUntil([&] { return ::GetTickCount64() - hungAt > kHangMs + 500; }, kHangMs + 2000, &longestTick);
  EXPECT_GE(longestTick, kBoundMs - 20) << "the poll did wait for the hung player";
  EXPECT_LE(longestTick, kBoundMs + kSlackMs);
  EXPECT_THAT(events, IsEmpty()) << "a busy player is no empty playlist";

  player.Control(ControlCommand::kPlayEntry, 3);
  EXPECT_THAT(NextEvents(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData().Title, "Padded                        ");
}

TEST_F(PlayerControllerTest, PlaylistIsFoundInTheFolderThePlayersPathsIniNames) {
  const fs::path lists = TemporaryFolder() / L"Zelvar playlists";
  fs::create_directories(lists);
  {
    DemoPlayer player({.pathsIni = "[Winamp]\r\nm3udir=%TEMP%\\Zelvar playlists\r\n"});
    EXPECT_THAT(NextEvents(), ElementsAre("list", "track"));
    EXPECT_EQ(controller.TrackData().Title, "Morning Blues");
    EXPECT_TRUE(fs::exists(lists / L"winamp.m3u"));
    EXPECT_FALSE(fs::exists(fs::path(player.Folder()) / L"winamp.m3u"));
  }
  fs::remove_all(lists);
}

TEST_F(PlayerControllerTest, ShortOrUnreadableTrackFilesGiveTheUntaggedData) {
  DemoPlayer player({.start = false});
  const fs::path tracks = fs::path(player.Folder()) / L"Sample Tracks";
  std::ofstream(tracks / L"07 Short.mp3", std::ios::binary) << "TAG short file";
  player.Start();
  NextEvents();
  ASSERT_EQ(controller.TrackData().Title, "Morning Blues");

  player.Control(ControlCommand::kPlayEntry, 6);
  EXPECT_THAT(NextEvents(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData(), TTrackData{});

  {
    const UniqueFile locked(::CreateFileW((tracks / L"01 Morning Blues.mp3").c_str(), GENERIC_READ, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(locked);
    player.Control(ControlCommand::kPlayEntry, 1);
    NextEvents();
    player.Control(ControlCommand::kPlayEntry, 0);
    EXPECT_THAT(NextEvents(), ElementsAre("track"));
    EXPECT_EQ(controller.TrackData(), TTrackData{});
  }
}

}  // namespace
}  // namespace zelvar
