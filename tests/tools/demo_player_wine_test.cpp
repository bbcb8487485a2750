// The demo player under Wine, driven as the player controller drives the real player:
// the window looked up by its class for every message, requests sent with a bounded
// wait, commands posted or sent as the message table has them.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/text_codec.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"
#include "support/player_messages.h"

namespace zelvar::test_support {
namespace {

using namespace player_messages;
using demoplayer::ControlCommand;
using demoplayer::LoggedMessage;
using demoplayer::Way;

// Long enough for any machine: a player that does not answer within it is hung.
constexpr UINT kAnswerMilliseconds = 5000;
// Zelvar's bound on a sent request, which a hung player lets run out.
constexpr UINT kBoundMilliseconds = 200;
// How long a case waits for what must come.
constexpr DWORD kWaitMilliseconds = 10000;
// A request number the player does not know; the cases expect the answer 1 from it, and expect it
// logged like any other sent request.
constexpr LPARAM kUnknownRequest = 999;
// What Ask gives for a request that got no answer, which no request answers.
constexpr LRESULT kNoAnswer = -12345;

// The playing-state query's answers.
enum State : LRESULT { kStopped = 0, kPlaying = 1, kPaused = 3 };

// Entries in the player's playlist at start; previous-track from entry 0 wraps to kSampleCount -
// 1, that is 5.
constexpr int kSampleCount = 6;
// The first entry's length, 200 seconds as its #EXTINF line gives it; jumps near it test the
// track's end.
constexpr LRESULT kFirstTrackMilliseconds = 200000;

// Found anew by class for every message, with no caption given, so it yields null once the window
// has gone.
HWND PlayerWindow() { return ::FindWindowW(L"Winamp v1.x", nullptr); }

// Nothing when the send failed or timed out.
std::optional<LRESULT> Send(UINT message, WPARAM wParam, LPARAM lParam, UINT bound = kAnswerMilliseconds) {
  DWORD_PTR answer = 0;
  // SMTO_ABORTIFHUNG returns early when the player's thread counts as hung; in every case a zero
  // return means no answer, a timeout included.
  if (!::SendMessageTimeoutW(PlayerWindow(), message, wParam, lParam, SMTO_ABORTIFHUNG, bound, &answer)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(answer);
}

// Polls until `done`; false when it has not come after kWaitMilliseconds.
bool WaitUntil(const std::function<bool()>& done) {
  // A deadline on the 64-bit tick count, which does not wrap the way the 32-bit GetTickCount does.
  const ULONGLONG until = ::GetTickCount64() + kWaitMilliseconds;
  while (!done()) {
    if (::GetTickCount64() >= until) return false;
    ::Sleep(10);
  }
  return true;
}

// Milliseconds since a moment read with Now(): the player's clock is the same.
ULONGLONG Now() { return ::GetTickCount64(); }
// Elapsed milliseconds since moment; it bounds how far a running position may have moved, e.g. a
// jump to 30000 made 40 ms ago reads at most 30040.
LRESULT Since(ULONGLONG moment) { return static_cast<LRESULT>(Now() - moment); }

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode, so CR LF reaches the comparison exactly as written; a missing file reads as an
  // empty string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case gets a fresh DemoPlayer in player_; Ask and SendCommand send with kAnswerMilliseconds
// as their bound, while PostCommand posts and then waits on the player's log.
class DemoPlayerProtocol : public ::testing::Test {
 protected:
  // A request goes as WM_USER with its number in lParam and its argument in wParam; a missing
  // answer fails the case and yields kNoAnswer.
  LRESULT Ask(LPARAM request, WPARAM argument = 0) {
    const auto answer = Send(WM_USER, argument, request);
    EXPECT_TRUE(answer) << "request " << request << " got no answer";
    return answer.value_or(kNoAnswer);
  }

  void SendCommand(WPARAM command) {
    // Sent, not posted, so the player has handled the command before this returns.
    EXPECT_TRUE(Send(WM_COMMAND, command, 0)) << "command " << command << " got no answer";
  }

  // Posts a command and waits until the player has handled it: a request sent right
  // after a post may be handled before it.
  void PostCommand(WPARAM command) {
    // The log's length before posting: the player logs each message it handles, so one more entry
    // shows that the post was handled.
    const std::size_t logged = player_.Log().size();
    ASSERT_TRUE(::PostMessageW(PlayerWindow(), WM_COMMAND, command, 0));
    ASSERT_EQ(player_.WaitForLog(logged + 1).size(), logged + 1) << "command " << command;
  }

  // Brings the player into a play state as its user would.
  void Enter(State state) {
    // Assumes a stopped player; pausing needs playback first, since a pause on a stopped player
    // changes nothing.
    if (state == kStopped) return;
    player_.Control(ControlCommand::kPlay);
    if (state == kPaused) player_.Control(ControlCommand::kPause);
  }

  DemoPlayer player_;
};

TEST_F(DemoPlayerProtocol, RequestsAnswerInEveryPlayState) {
  for (const State state : {kStopped, kPlaying, kPaused}) {
    SCOPED_TRACE(state);
    Enter(state);
    EXPECT_EQ(Ask(kVersion), 0x5666);
    EXPECT_EQ(Ask(kPlayingState), state);
    EXPECT_EQ(Ask(kPlaylistLength), kSampleCount);
    EXPECT_EQ(Ask(kPlaylistPosition), 0);
    EXPECT_EQ(Ask(kShuffle), 0);
    EXPECT_EQ(Ask(kUnknownRequest), 1);

    // -1 when stopped; while playing it must grow, polled for up to kWaitMilliseconds; while
    // paused it must hold still.
    const LRESULT position = Ask(kOutputTime);
    if (state == kStopped) {
      EXPECT_EQ(position, -1);
    } else if (state == kPlaying) {
      EXPECT_GE(position, 0);
      EXPECT_TRUE(WaitUntil([&] { return Ask(kOutputTime) > position; })) << "the position runs";
    } else {
      // A wait that proves nothing happened: a paused position that ran would have moved.
      ::Sleep(150);
      EXPECT_EQ(Ask(kOutputTime), position);
    }
    // Back to stopped, which the next pass's Enter assumes.
    player_.Control(ControlCommand::kStop);
  }
}

TEST_F(DemoPlayerProtocol, TransportCommandsInEveryPlayState) {
  // Where the position is afterwards: none, back at the track's start, or where it was.
  // The clock runs meanwhile, as much as the case took at the most.
  enum Position { kNone, kFromStart, kKept };
  struct Case {
    State before;
    WPARAM command;
    State after;
    // The playlist position expected after the command, counted from 0.
    LRESULT entry;
    Position position;
  };
  // Each row starts from entry 0, so next-track moves to 1 and previous-track wraps from 0 to
  // kSampleCount - 1.
  const Case cases[] = {
      {kStopped, kPlay, kPlaying, 0, kFromStart},
      {kPlaying, kPlay, kPlaying, 0, kFromStart},  // play restarts the track
      {kPaused, kPlay, kPlaying, 0, kFromStart},
      {kStopped, kPause, kStopped, 0, kNone},  // nothing to pause
      {kPlaying, kPause, kPaused, 0, kKept},
      {kPaused, kPause, kPlaying, 0, kKept},  // pause again resumes
      {kStopped, kStop, kStopped, 0, kNone},
      {kPlaying, kStop, kStopped, 0, kNone},
      {kPaused, kStop, kStopped, 0, kNone},
      {kStopped, kNextTrack, kStopped, 1, kNone},  // a stopped player only moves
      {kPlaying, kNextTrack, kPlaying, 1, kFromStart},
      {kPaused, kNextTrack, kPlaying, 1, kFromStart},
      {kStopped, kPreviousTrack, kStopped, kSampleCount - 1, kNone},  // steps wrap around
      {kPlaying, kPreviousTrack, kPlaying, kSampleCount - 1, kFromStart},
  };
  // Where a playing or paused row jumps before the command, so kKept can tell a kept position from
  // a restart near 0.
  constexpr LRESULT kInto = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.before << ", command " << c.command);
    // Playing entry 0 and then stopping resets the entry and the state before every row, whatever
    // the last row left.
    player_.Control(ControlCommand::kPlayEntry, 0);
    player_.Control(ControlCommand::kStop);
    Enter(c.before);
    const ULONGLONG jumped = Now();
    // A stopped player cannot jump (it answers -1), so stopped rows skip the jump.
    if (c.before != kStopped) {
      ASSERT_EQ(Ask(kJumpToTime, kInto), 0);
    }

    const ULONGLONG commanded = Now();
    PostCommand(c.command);
    EXPECT_EQ(Ask(kPlayingState), c.after);
    EXPECT_EQ(Ask(kPlaylistPosition), c.entry);
    const LRESULT position = Ask(kOutputTime);
    switch (c.position) {
      case kNone:
        EXPECT_EQ(position, -1);
        break;
      case kFromStart:
        EXPECT_GE(position, 0);
        // A restart began no earlier than the post, so the position cannot exceed the time elapsed
        // since then.
        EXPECT_LE(position, Since(commanded));
        break;
      case kKept:
        EXPECT_GE(position, kInto);
        // The kept position began at kInto and has run at most the time since the jump, e.g. 120
        // ms elapsed bounds it at 60120.
        EXPECT_LE(position, kInto + Since(jumped));
        break;
    }
  }
}

TEST_F(DemoPlayerProtocol, SkipsMoveFiveSecondsWithinTheTrack) {
  PostCommand(kForward5Seconds);
  EXPECT_EQ(Ask(kOutputTime), -1) << "a stopped player has no position to move";

  Enter(kPaused);  // a paused position stays put, so the steps are exact
  PostCommand(kBack5Seconds);
  // Back from 0 stops at the track's start instead of going below it.
  EXPECT_EQ(Ask(kOutputTime), 0);
  ASSERT_EQ(Ask(kJumpToTime, 60000), 0);
  PostCommand(kForward5Seconds);
  EXPECT_EQ(Ask(kOutputTime), 65000);
  PostCommand(kBack5Seconds);
  PostCommand(kBack5Seconds);
  // 65000 less two steps of 5000 gives 55000.
  EXPECT_EQ(Ask(kOutputTime), 55000);
  ASSERT_EQ(Ask(kJumpToTime, kFirstTrackMilliseconds - 1000), 0);
  PostCommand(kForward5Seconds);
  // From 199000, a forward step of 5000 stops at the track's end, 200000, not at 204000.
  EXPECT_EQ(Ask(kOutputTime), kFirstTrackMilliseconds);
}

TEST_F(DemoPlayerProtocol, VolumeStepsByFourWithinItsRange) {
  struct Case {
    LPARAM before;
    WPARAM command;
    LRESULT after;
  };
  // Steps of 4 within 0 to 255: 253 up stops at 255 and 2 down stops at 0, with no wrap either
  // way.
  const Case cases[] = {
      {200, kVolumeUp, 204},   {200, kVolumeDown, 196},
      {253, kVolumeUp, 255},   {255, kVolumeUp, 255},
      {2, kVolumeDown, 0},     {0, kVolumeDown, 0},
  };
  for (const Case& c : cases) {
    player_.Control(ControlCommand::kSetVolume, c.before);
    // Volume commands are sent, so the change is done before the control query reads it back.
    SendCommand(c.command);
    EXPECT_EQ(player_.Control(ControlCommand::kVolume), c.after)
        << "from " << c.before << ", command " << c.command;
  }
}

TEST_F(DemoPlayerProtocol, RepeatAndShuffleSwitch) {
  // Repeat toggles through a posted command and is read through the control channel; shuffle is
  // set and read by requests.
  PostCommand(kToggleRepeat);
  EXPECT_EQ(player_.Control(ControlCommand::kRepeat), 1);
  PostCommand(kToggleRepeat);
  EXPECT_EQ(player_.Control(ControlCommand::kRepeat), 0);

  Ask(kSetShuffle, 1);
  EXPECT_EQ(Ask(kShuffle), 1);
  Ask(kSetShuffle, 0);
  EXPECT_EQ(Ask(kShuffle), 0);
}

TEST_F(DemoPlayerProtocol, JumpAnswersByPlayStateAndTrackEnd) {
  // A jump answers -1 when stopped, 0 when done, and 1 when past the track's end.
  EXPECT_EQ(Ask(kJumpToTime, 1000), -1) << "stopped";
  Enter(kPlaying);
  const ULONGLONG jumped = Now();
  EXPECT_EQ(Ask(kJumpToTime, 30000), 0);
  const LRESULT position = Ask(kOutputTime);
  EXPECT_GE(position, 30000);
  EXPECT_LE(position, 30000 + Since(jumped));
  // Ten times the track's length, 2000000 ms, lies well past its end.
  EXPECT_EQ(Ask(kJumpToTime, 10 * kFirstTrackMilliseconds), 1) << "past the end";
}

TEST_F(DemoPlayerProtocol, SetEntryChoosesTheEntryWithoutStartingIt) {
  Ask(kSetPlaylistPosition, 3);
  EXPECT_EQ(Ask(kPlaylistPosition), 3);
  EXPECT_EQ(Ask(kPlayingState), kStopped);
  // kSampleCount is one past the last entry, as entries run from 0 to 5.
  Ask(kSetPlaylistPosition, kSampleCount);
  EXPECT_EQ(Ask(kPlaylistPosition), 3) << "no such entry: nothing changes";
}

TEST_F(DemoPlayerProtocol, PositionRunsWithTheClockAndTheNextTrackFollows) {
  Enter(kPlaying);
  // 300 ms before the end, so the clock runs into entry 1 within the wait, and playback goes on
  // there.
  ASSERT_EQ(Ask(kJumpToTime, kFirstTrackMilliseconds - 300), 0);
  EXPECT_TRUE(WaitUntil([&] { return Ask(kPlaylistPosition) != 0; }));
  EXPECT_EQ(Ask(kPlaylistPosition), 1);
  EXPECT_EQ(Ask(kPlayingState), kPlaying);
}

TEST_F(DemoPlayerProtocol, EmptyAndGrownPlaylists) {
  player_.Control(ControlCommand::kPlay);
  player_.Control(ControlCommand::kClearPlaylist);
  EXPECT_EQ(Ask(kPlaylistLength), 0);
  EXPECT_EQ(Ask(kPlaylistPosition), 0);
  EXPECT_EQ(Ask(kPlayingState), kStopped) << "emptying the playlist stops playback";
  PostCommand(kPlay);
  PostCommand(kNextTrack);
  EXPECT_EQ(Ask(kPlayingState), kStopped) << "nothing to play";
  EXPECT_EQ(Ask(kOutputTime), -1);
  Ask(kWritePlaylist, 0);
  // An empty list writes the header line alone.
  EXPECT_EQ(ReadFile(player_.Folder() + L"winamp.m3u"), "#EXTM3U\r\n");

  EXPECT_EQ(player_.Control(ControlCommand::kAddEntries, 2), 2);
  // Adding returns the new length: 2, then 2 + 7 = 9, which is kSampleCount + 3.
  EXPECT_EQ(player_.Control(ControlCommand::kAddEntries, kSampleCount + 1), kSampleCount + 3);
  EXPECT_EQ(Ask(kPlaylistLength), kSampleCount + 3);
  // The last entry, index 8, plays and answers 1; index 9 is out of range and answers 0.
  EXPECT_EQ(player_.Control(ControlCommand::kPlayEntry, kSampleCount + 2), 1);
  EXPECT_EQ(Ask(kPlaylistPosition), kSampleCount + 2);
  EXPECT_EQ(player_.Control(ControlCommand::kPlayEntry, kSampleCount + 3), 0) << "no such entry";
}

TEST_F(DemoPlayerProtocol, FadeOutStopKeepsThePlayerBusyThenStops) {
  Enter(kPlaying);
  const ULONGLONG posted = Now();
  PostCommand(kFadeOutAndStop);
  // Measured across PostCommand, which returns only once the command shows in the log; at least
  // 1900 ms must have passed by then.
  EXPECT_GE(Since(posted), 1900);
  EXPECT_EQ(Ask(kPlayingState), kStopped);
}

TEST_F(DemoPlayerProtocol, AHungPlayerLetsBoundedSendsTimeOut) {
  // Hung for much longer than the bound: a send that waited for the player would get
  // its answer in the end instead of timing out.
  player_.Hang(3000);
  const ULONGLONG sent = Now();
  const bool answered = Send(WM_USER, 0, kPlayingState, kBoundMilliseconds).has_value();
  // Read at once, before any other call can overwrite the error.
  const DWORD error = ::GetLastError();
  const LRESULT waited = Since(sent);
  EXPECT_FALSE(answered);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_TIMEOUT));
  // A send that failed at once would take far less; the 20 ms slack accepts anything from 180 ms
  // up.
  EXPECT_GE(waited, kBoundMilliseconds - 20);
  ASSERT_TRUE(::PostMessageW(PlayerWindow(), WM_COMMAND, kPlay, 0)) << "posting never waits";

  // Once it runs again, it does what was posted meanwhile.
  const LoggedMessage play{Way::kPosted, WM_COMMAND, kPlay, 0};
  // Counts matching entries in the log, so messages logged earlier do not disturb the wait.
  EXPECT_TRUE(WaitUntil([&] { return std::ranges::count(player_.Log(), play) != 0; }));
  EXPECT_EQ(Ask(kPlayingState), kPlaying);
}

std::string SampleLines(const std::string& folder, const char* name, int seconds, const char* title) {
  // Each track gives two lines ended by CR LF: #EXTINF with seconds and title, then the path under
  // the copy's Sample Tracks folder.
  return "#EXTINF:" + std::to_string(seconds) + "," + title + "\r\n" + folder + "Sample Tracks\\" + name +
         "\r\n";
}

std::string ExpectedPlaylist(const std::wstring& playerFolder) {
  // The folder goes through WideToAnsi, so the expected bytes are narrow text like the file's
  // contents.
  const std::string folder = WideToAnsi(playerFolder);
  return "#EXTM3U\r\n" + SampleLines(folder, "01 Morning Blues.mp3", 200, "Demo Band - Morning Blues") +
         SampleLines(folder, "02 Thirty Characters.mp3", 215, "Night Owls - A Title Of Thirty Characters!!") +
         SampleLines(folder, "03 No Tag.mp3", 187, "03 No Tag") +
         SampleLines(folder, "04 Padded Title.mp3", 242, "Caf\xe9 Trio - Padded") +
         SampleLines(folder, "05 Odd Genre.mp3", 230, "Odd Genre") +
         SampleLines(folder, "06 Header Only.mp3", 195, "06 Header Only");
}

TEST_F(DemoPlayerProtocol, WritesItsPlaylistAsExtendedM3uOnRequest) {
  const std::filesystem::path playlist = player_.Folder() + L"winamp.m3u";
  // The file must not exist yet, so the comparison reads only what this request wrote.
  ASSERT_FALSE(std::filesystem::exists(playlist));
  player_.Control(ControlCommand::kPlayEntry, 2);
  EXPECT_EQ(Ask(kWritePlaylist, 0), 2) << "the answer is the current entry";
  // Absolute paths to the copy's tracks, CR LF after every line.
  EXPECT_EQ(ReadFile(playlist), ExpectedPlaylist(player_.Folder()));
}

std::wstring Environment(const wchar_t* name) {
  // Zeroed first, so an unset variable gives an empty string.
  wchar_t value[MAX_PATH] = {};
  ::GetEnvironmentVariableW(name, value, MAX_PATH);
  return value;
}

std::wstring AppData() {
  // Zeroed first, so a failed lookup gives an empty string.
  wchar_t folder[MAX_PATH] = {};
  ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

TEST(DemoPlayerPathsIni, PlaylistGoesWhereItsPathsIniSays) {
  struct Case {
    const char* pathsIni;
    std::wstring folder;
    bool inPlayerFolder;  // folder is relative to the player's
  };
  // Rows: m3udir expands %TEMP%; inidir with {26} applies when m3udir is absent; m3udir wins over
  // inidir; an empty m3udir falls to inidir; section and key match in any case, with spaces and
  // quotes trimmed; an unknown variable stays literal; the last two fall back to the player's
  // folder.
  const Case cases[] = {
      {"[Winamp]\r\nm3udir=%TEMP%\\Demo Playlists\r\n", Environment(L"TEMP") + L"\\Demo Playlists", false},
      {"[Winamp]\r\ninidir={26}\\Demo Player Data\r\n", AppData() + L"\\Demo Player Data", false},
      {"[Winamp]\r\ninidir={26}\\Not This\r\nm3udir=Lists\r\n", L"Lists", true},
      {"[Winamp]\r\nm3udir=\r\ninidir=Lists\r\n", L"Lists", true},
      {"[winamp]\r\n  M3UDIR = \"Quoted Lists\"  \r\n", L"Quoted Lists", true},
      {"[Winamp]\r\nm3udir=%NO_SUCH_VARIABLE%\\Lists\r\n", L"%NO_SUCH_VARIABLE%\\Lists", true},
      // A special folder the system does not have: the setting cannot be honoured.
      {"[Winamp]\r\nm3udir={9999}\\Lists\r\n", L"", true},
      {"[Other]\r\nm3udir=C:\\Not This\r\n", L"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pathsIni);
    DemoPlayer player({.pathsIni = c.pathsIni});
    // Relative rows join the player's folder; an empty folder then means the player's own folder.
    const std::filesystem::path folder = c.inPlayerFolder ? player.Folder() + c.folder : c.folder;
    // Removed first, so a file left by an earlier run cannot pass the check.
    std::filesystem::remove(folder / L"winamp.m3u");

    ASSERT_EQ(Send(WM_USER, 0, kWritePlaylist), 0);
    EXPECT_EQ(ReadFile(folder / L"winamp.m3u"), ExpectedPlaylist(player.Folder()));
    // Only where the setting moved the playlist: no playlist may appear in the player's folder,
    // and the folder that was made gets removed.
    if (!c.folder.empty()) {
      EXPECT_FALSE(std::filesystem::exists(player.Folder() + L"winamp.m3u"));
      std::filesystem::remove_all(folder);
    }
  }
}

TEST_F(DemoPlayerProtocol, LogsEveryMessageWithItsWay) {
  struct Step {
    Way way;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  const Step steps[] = {
      {Way::kSent, WM_USER, 0, kVersion},
      {Way::kSent, WM_USER, 0, kPlayingState},
      {Way::kSent, WM_USER, 0, kOutputTime},
      {Way::kSent, WM_USER, 0, kPlaylistLength},
      {Way::kSent, WM_USER, 0, kPlaylistPosition},
      {Way::kSent, WM_USER, 0, kShuffle},
      {Way::kSent, WM_USER, 1, kSetShuffle},
      {Way::kSent, WM_USER, 2, kSetPlaylistPosition},
      {Way::kSent, WM_USER, 0, kWritePlaylist},
      {Way::kPosted, WM_COMMAND, kPlay, 0},
      {Way::kSent, WM_USER, 30000, kJumpToTime},
      {Way::kPosted, WM_COMMAND, kPause, 0},
      {Way::kPosted, WM_COMMAND, kForward5Seconds, 0},
      {Way::kPosted, WM_COMMAND, kBack5Seconds, 0},
      {Way::kPosted, WM_COMMAND, kNextTrack, 0},
      {Way::kPosted, WM_COMMAND, kPreviousTrack, 0},
      {Way::kPosted, WM_COMMAND, kToggleRepeat, 0},
      {Way::kSent, WM_COMMAND, kVolumeUp, 0},
      {Way::kSent, WM_COMMAND, kVolumeDown, 0},
      {Way::kPosted, WM_COMMAND, kStop, 0},
      {Way::kSent, WM_USER, 0, kUnknownRequest},
      {Way::kNotified, WM_USER, 0, kPlaylistLength},
      {Way::kPosted, WM_USER, 0, kVersion},
  };
  std::vector<LoggedMessage> expected;
  for (const Step& step : steps) {
    const HWND window = PlayerWindow();
    switch (step.way) {
      case Way::kSent:
        EXPECT_TRUE(Send(step.message, step.wParam, step.lParam));
        break;
      case Way::kPosted:
        EXPECT_TRUE(::PostMessageW(window, step.message, step.wParam, step.lParam));
        break;
      case Way::kNotified:
        EXPECT_TRUE(::SendNotifyMessageW(window, step.message, step.wParam, step.lParam));
        break;
    }
    // wParam widens to the log's signed 64-bit field so that the comparison at the end matches
    // entry for entry.
    expected.push_back({step.way, step.message, static_cast<std::int64_t>(step.wParam), step.lParam});
    // The control message is no player message: it is never logged.
    player_.Control(ControlCommand::kVolume);
    // One at a time, so the log's order is the steps' order.
    player_.WaitForLog(expected.size());
  }
  EXPECT_EQ(player_.Log(), expected);
}

TEST_F(DemoPlayerProtocol, ExitCommandClosesThePlayer) {
  PostCommand(kExit);
  // Polled, since the post returns before the player has closed.
  EXPECT_TRUE(WaitUntil([&] { return !player_.Window(); }));
  EXPECT_EQ(player_.Log().back(), (LoggedMessage{Way::kPosted, WM_COMMAND, kExit, 0}));
}

TEST(DemoPlayerRegistration, UninstallEntryLandsInTheChosenViewsAndGoesAway) {
  struct Case {
    std::vector<RegistryView> views;
    bool in32;
    bool in64;
  };
  const Case cases[] = {
      {{RegistryView::k32Bit}, true, false},
      {{RegistryView::k64Bit}, false, true},
      {{RegistryView::k32Bit, RegistryView::k64Bit}, true, true},
  };
  // Reads UninstallString from one registry view, chosen by the flag passed in; any failure, a
  // missing key included, gives nothing.
  const auto read = [](DWORD view) -> std::optional<std::wstring> {
    wchar_t value[MAX_PATH * 2] = {};
    // The size in bytes, which is what RegGetValueW takes.
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString", RRF_RT_REG_SZ | view,
                       nullptr, value, &size) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return value;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.views.size() == 2 ? "both views" : c.in32 ? "32-bit view" : "64-bit view");
    std::wstring uninstallString;
    {
      // Not started: only its registration is checked here.
      DemoPlayer player({.registryViews = c.views, .start = false});
      uninstallString = player.UninstallString();
      EXPECT_EQ(read(RRF_SUBKEY_WOW6432KEY), c.in32 ? std::optional(uninstallString) : std::nullopt);
      EXPECT_EQ(read(RRF_SUBKEY_WOW6464KEY), c.in64 ? std::optional(uninstallString) : std::nullopt);
    }
    // Once the player object has gone out of scope, both views must be free of the value.
    EXPECT_FALSE(read(RRF_SUBKEY_WOW6432KEY));
    EXPECT_FALSE(read(RRF_SUBKEY_WOW6464KEY));
  }
}

}  // namespace
}  // namespace zelvar::test_support
