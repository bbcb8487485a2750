// The player controller against the demo player: what each property and command sends
// and how, starting the player, and the poll's events with a player that works, one
// that hangs and one that keeps its playlist elsewhere.
#include "player/player_controller_win.h"

#include <windows.h>
#include <tlhelp32.h>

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
#include "support/player_messages.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using namespace test_support::player_messages;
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

// The controller's bound on a send to the player.
constexpr ULONGLONG kBoundMs = 200;
// How long a case waits for what must come.
constexpr DWORD kEventWaitMs = 10000;
// A command the player does not know: it only logs it.
constexpr WPARAM kMarkerCommand = 39999;

LoggedMessage Sent(UINT message, std::int64_t wParam, std::int64_t lParam) {
  return {Way::kSent, message, wParam, lParam};
}
LoggedMessage Posted(std::int64_t command) { return {Way::kPosted, WM_COMMAND, command, 0}; }
LoggedMessage Asked(std::int64_t request) { return Sent(WM_USER, 0, request); }

// The poll's ticks a pump handled (the poll's timer is this thread's only one), and how
// long the longest of them kept the thread.
struct PollTicks {
  int count = 0;
  ULONGLONG longest = 0;

  test_support::DispatchObserver Counter() {
    return [this](const MSG& message, ULONGLONG took) {
      if (message.message != WM_TIMER) return;
      ++count;
      longest = std::max(longest, took);
    };
  }
};

// Handles messages until the poll has ticked `count` times more.
void PumpPolls(int count) {
  PollTicks ticks;
  EXPECT_TRUE(PumpUntil([&] { return ticks.count >= count; }, kEventWaitMs, ticks.Counter())) << "the poll stopped";
}

// How many processes run this program file now.
int RunningCopies(const std::wstring& programFile) {
  const UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{sizeof entry};
  int copies = 0;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
    const UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    std::wstring image(MAX_PATH * 2, L'\0');
    auto length = static_cast<DWORD>(image.size());
    if (!process || !::QueryFullProcessImageNameW(process.get(), 0, image.data(), &length)) continue;
    image.resize(length);
    if (::lstrcmpiW(image.c_str(), programFile.c_str()) == 0) ++copies;
  }
  return copies;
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

  // The events the next change raises, with anything that would come twice: with the
  // same poll or one of the next few.
  std::vector<std::string> NextEvents() {
    events.clear();
    PumpUntil([&] { return !events.empty(); });
    PumpPolls(3);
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
  const ULONGLONG moved = ::GetTickCount64();
  controller.SetTrackTime(61000);
  player.Control(ControlCommand::kPause);
  // Paused, the position stays where it got to after the move (the player's clock is ours).
  const auto played = static_cast<std::int32_t>(::GetTickCount64() - moved);
  EXPECT_EQ(controller.PlayState(), TPlayState::psPause);
  EXPECT_GE(controller.TrackTime(), 61000);
  EXPECT_LE(controller.TrackTime(), 61000 + played);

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
      {"Started", [&] { (void)controller.Started(); }, {Asked(kVersion)}},
      {"PlayState", [&] { (void)controller.PlayState(); }, {Asked(kPlayingState)}},
      {"TrackTime", [&] { (void)controller.TrackTime(); }, {Asked(kOutputTime)}},
      {"TrackTime :=", [&] { controller.SetTrackTime(1500); }, {Sent(WM_USER, 1500, kJumpToTime)}},
      {"TrackNumber", [&] { (void)controller.TrackNumber(); }, {Asked(kPlaylistPosition)}},
      {"PlaySequence", [&] { (void)controller.PlaySequence(); }, {Asked(kShuffle)}},
      {"PlaySequence :=", [&] { controller.SetPlaySequence(TPlaySequence::psqRandom); }, {Sent(WM_USER, 1, kSetShuffle)}},
      {"PreviousTrack", [&] { controller.PreviousTrack(); }, {Posted(kPreviousTrack)}},
      {"NextTrack", [&] { controller.NextTrack(); }, {Posted(kNextTrack)}},
      {"ToggleRepeat", [&] { controller.ToggleRepeat(); }, {Posted(kToggleRepeat)}},
      {"SkipBack5Sec", [&] { controller.SkipBack5Sec(); }, {Posted(kBack5Seconds)}},
      {"SkipForward5Sec", [&] { controller.SkipForward5Sec(); }, {Posted(kForward5Seconds)}},
      {"VolumeUp", [&] { controller.VolumeUp(); }, {Sent(WM_COMMAND, kVolumeUp, 0)}},
      {"VolumeDown", [&] { controller.VolumeDown(); }, {Sent(WM_COMMAND, kVolumeDown, 0)}},
      {"PlayState := psStop", [&] { controller.SetPlayState(TPlayState::psStop); }, {Posted(kStop)}},
      // Stopped, the player stops at once instead of fading out.
      {"StopWithFadeOut", [&] { controller.StopWithFadeOut(); }, {Posted(kFadeOutAndStop)}},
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
      {kStopped, TPlayState::psPlay, {Asked(kPlaylistLength), Asked(kPlayingState), Posted(kPlay)}, TPlayState::psPlay},
      {kPaused, TPlayState::psPlay, {Asked(kPlaylistLength), Asked(kPlayingState), Posted(kPause)}, TPlayState::psPlay},
      {kPlaying, TPlayState::psPlay, {Asked(kPlaylistLength), Asked(kPlayingState)}, TPlayState::psPlay},
      {kEmpty, TPlayState::psPlay, {Asked(kPlaylistLength)}, TPlayState::psStop},
      {kPlaying, TPlayState::psPause, {Asked(kPlayingState), Posted(kPause)}, TPlayState::psPause},
      {kPaused, TPlayState::psPause, {Asked(kPlayingState)}, TPlayState::psPause},
      {kStopped, TPlayState::psPause, {Asked(kPlayingState)}, TPlayState::psStop},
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
    const ULONGLONG chosen = ::GetTickCount64();
    for (const LoggedMessage& message : MessagesOf(player, [&] { controller.SetTrackNumber(3); })) {
      (message.way == Way::kPosted ? posted : sent).push_back(message);
    }
    EXPECT_THAT(sent, ElementsAre(Sent(WM_USER, 2, kSetPlaylistPosition), Asked(kPlaylistLength)));
    EXPECT_THAT(posted, ElementsAre(Posted(kStop), Posted(kPlay)));
    EXPECT_EQ(controller.PlayState(), TPlayState::psPlay);
    EXPECT_EQ(controller.TrackNumber(), 3);
    // From its start: no more into it than the time since it was chosen.
    const std::int32_t position = controller.TrackTime();
    EXPECT_GE(position, 0);
    EXPECT_LE(position, static_cast<std::int32_t>(::GetTickCount64() - chosen));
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
  const std::wstring planted = player.Folder().substr(0, player.Folder().rfind(L' ')) + L".exe";
  ASSERT_TRUE(::CopyFileW(player.ProgramFile().c_str(), planted.c_str(), FALSE));
  controller.SetStarted(true);
  // A start is done by the time SetStarted returns: a wrong program would be running now.
  EXPECT_EQ(RunningCopies(planted), 0);
  EXPECT_TRUE(player.WaitForWindow(kEventWaitMs));
  player.End();
  ::DeleteFileW(planted.c_str());
}

TEST_F(PlayerControllerTest, StartedWhileRunningOnlyAsksAndFalsePostsTheExit) {
  DemoPlayer player;
  EXPECT_EQ(MessagesOf(player, [&] { controller.SetStarted(true); }), std::vector{Asked(kVersion)});
  // A start is done by the time SetStarted returns: a second player would be running now.
  EXPECT_EQ(RunningCopies(player.ProgramFile()), 1);

  const std::size_t before = player.Log().size();
  controller.SetStarted(false);
  ASSERT_TRUE(WaitUntil([&] { return player.Window() == nullptr; }));
  const auto log = player.Log();
  EXPECT_EQ(std::vector(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
            (std::vector{Asked(kVersion), Posted(kExit)}));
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
  // A start is done by the time SetStarted returns: a wrong one would be running now.
  EXPECT_EQ(RunningCopies(player.ProgramFile()), 0) << "started from the current folder";
  ::SetCurrentDirectoryW(previousFolder);

  ::SetEnvironmentVariableW(L"PATH", (folder + L';' + previousPath).c_str());
  controller.SetStarted(true);
  EXPECT_TRUE(player.WaitForWindow(kEventWaitMs));
  EXPECT_EQ(RunningCopies(player.ProgramFile()), 1) << "a start is seen as a running copy";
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
  EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), Asked(kWritePlaylist)), 1);

  player.End();
  EXPECT_THAT(NextEvents(), ElementsAre("list", "track"));
}

TEST_F(PlayerControllerTest, HungPlayerCausesNoChangeAndNoFreeze) {
  DemoPlayer player;
  NextEvents();
  // Hung for far longer than the bound, so that a send that waited would get its answer.
  constexpr DWORD kHangMs = 5000;
  const std::size_t logged = player.Log().size();
  player.Hang(kHangMs);

  EXPECT_TRUE(controller.Started()) << "a hung player was taken for gone";
  // The poll goes on meanwhile and gives up on each query, so its ticks end while the
  // player has handled none of them; a poll that waited for an answer would only come
  // back once the player had handled (and logged) its query.
  PollTicks ticks;
  EXPECT_TRUE(PumpUntil([&] { return ticks.count >= 3; }, kEventWaitMs, ticks.Counter())) << "the poll stopped";
  EXPECT_EQ(player.Log().size(), logged) << "a poll waited for the hung player";
  EXPECT_GE(ticks.longest, kBoundMs - 20) << "the poll did ask the hung player";
  // Once the player answers again, nothing has changed.
  EXPECT_TRUE(PumpUntil([&] { return player.Log().size() > logged; })) << "the player did not come back";
  EXPECT_THAT(events, IsEmpty()) << "a busy player is no empty playlist";

  player.Control(ControlCommand::kPlayEntry, 3);
  EXPECT_THAT(NextEvents(), ElementsAre("track"));
  EXPECT_EQ(controller.TrackData().Title, "Padded                        ");
}

// A player that writes its playlist for far longer than a send may wait: the write is
// asked for once, the poll does not wait for it, and the track is announced once it is
// written.
TEST_F(PlayerControllerTest, ASlowPlaylistWriteIsAskedForOnceAndTheTrackAnnouncedWhenDone) {
  DemoPlayer player;
  NextEvents();
  constexpr DWORD kWriteMs = 3000;
  player.Control(ControlCommand::kSetWriteDelay, kWriteMs);
  const std::size_t before = player.Log().size();
  player.Control(ControlCommand::kAddEntries, 2);
  player.Control(ControlCommand::kPlayEntry, 1);

  PollTicks ticks;
  events.clear();
  EXPECT_TRUE(PumpUntil([&] { return !events.empty(); }, kEventWaitMs + kWriteMs, ticks.Counter()))
      << "the write's end was never taken";
  PumpPolls(3);
  EXPECT_THAT(events, ElementsAre("list", "track"));
  EXPECT_EQ(controller.TrackData().Title, "A Title Of Thirty Characters!!");
  const auto log = player.Log();
  EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), Asked(kWritePlaylist)), 1);
  // A poll that waited for the write would have held one tick for all of it.
  EXPECT_LT(ticks.longest, kWriteMs) << "a poll waited for the write";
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
