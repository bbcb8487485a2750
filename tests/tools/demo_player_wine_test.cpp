// The demo player under Wine, driven as the player controller drives the real player:
// the window looked up by its class for every message, requests sent with a bounded
// wait, commands posted or sent as the message table has them.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/text_codec.h"
#include "player/player_window.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"

namespace zelvar::test_support {
namespace {

using demoplayer::ControlCommand;
using demoplayer::LoggedMessage;
using demoplayer::Way;

// The controller's bound on a sent request.
constexpr UINT kBoundMilliseconds = 200;
constexpr LPARAM kUnknownRequest = 999;
// What Ask gives for a request that got no answer, which no request answers.
constexpr LRESULT kNoAnswer = -12345;

// The playing-state query's answers.
enum State : LRESULT { kStopped = 0, kPlaying = 1, kPaused = 3 };

constexpr int kSampleCount = 6;
constexpr LRESULT kFirstTrackMilliseconds = 200000;

HWND PlayerWindow() { return ::FindWindowW(L"Winamp v1.x", nullptr); }

// Nothing when the send failed or timed out.
std::optional<LRESULT> Send(UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR answer = 0;
  if (!::SendMessageTimeoutW(PlayerWindow(), message, wParam, lParam, SMTO_ABORTIFHUNG,
                             kBoundMilliseconds, &answer)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(answer);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A request or command number as the message carries it.
template <typename Number>
constexpr LPARAM N(Number number) {
  return static_cast<LPARAM>(number);
}

class DemoPlayerProtocol : public ::testing::Test {
 protected:
  LRESULT Ask(LPARAM request, WPARAM argument = 0) {
    const auto answer = Send(WM_USER, argument, request);
    EXPECT_TRUE(answer) << "request " << request << " got no answer";
    return answer.value_or(kNoAnswer);
  }
  LRESULT Ask(PlayerQuery query) { return Ask(N(query)); }
  LRESULT Ask(PlayerRequest request, WPARAM argument) { return Ask(N(request), argument); }

  void SendCommand(PlayerCommand command) {
    EXPECT_TRUE(Send(WM_COMMAND, N(command), 0)) << "command " << N(command) << " got no answer";
  }

  // Posts a command and waits until the player has handled it: a request sent right
  // after a post may be handled before it.
  void PostCommand(PlayerCommand command) {
    const std::size_t logged = player_.Log().size();
    ASSERT_TRUE(::PostMessageW(PlayerWindow(), WM_COMMAND, N(command), 0));
    ASSERT_EQ(player_.WaitForLog(logged + 1).size(), logged + 1) << "command " << N(command);
  }

  // Brings the player into a play state as its user would.
  void Enter(State state) {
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
    EXPECT_EQ(Ask(PlayerQuery::kVersion), 0x5666);
    EXPECT_EQ(Ask(PlayerQuery::kPlayingState), state);
    EXPECT_EQ(Ask(PlayerQuery::kPlaylistLength), kSampleCount);
    EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), 0);
    EXPECT_EQ(Ask(PlayerQuery::kShuffle), 0);
    EXPECT_EQ(Ask(kUnknownRequest), 1);

    const LRESULT position = Ask(PlayerQuery::kTrackPosition);
    ::Sleep(150);
    if (state == kStopped) {
      EXPECT_EQ(position, -1);
      EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), -1);
    } else if (state == kPlaying) {
      EXPECT_GE(position, 0);
      EXPECT_GT(Ask(PlayerQuery::kTrackPosition), position);
    } else {
      EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), position);
    }
    player_.Control(ControlCommand::kStop);
  }
}

TEST_F(DemoPlayerProtocol, TransportCommandsInEveryPlayState) {
  // Where the position is afterwards: none, back at the track's start, or where it was.
  enum Position { kNone, kFromStart, kKept };
  struct Case {
    State before;
    PlayerCommand command;
    State after;
    LRESULT entry;
    Position position;
  };
  const Case cases[] = {
      {kStopped, PlayerCommand::kPlay, kPlaying, 0, kFromStart},
      {kPlaying, PlayerCommand::kPlay, kPlaying, 0, kFromStart},  // play restarts the track
      {kPaused, PlayerCommand::kPlay, kPlaying, 0, kFromStart},
      {kStopped, PlayerCommand::kPause, kStopped, 0, kNone},  // nothing to pause
      {kPlaying, PlayerCommand::kPause, kPaused, 0, kKept},
      {kPaused, PlayerCommand::kPause, kPlaying, 0, kKept},  // pause again resumes
      {kStopped, PlayerCommand::kStop, kStopped, 0, kNone},
      {kPlaying, PlayerCommand::kStop, kStopped, 0, kNone},
      {kPaused, PlayerCommand::kStop, kStopped, 0, kNone},
      {kStopped, PlayerCommand::kNextTrack, kStopped, 1, kNone},  // a stopped player only moves
      {kPlaying, PlayerCommand::kNextTrack, kPlaying, 1, kFromStart},
      {kPaused, PlayerCommand::kNextTrack, kPlaying, 1, kFromStart},
      {kStopped, PlayerCommand::kPreviousTrack, kStopped, kSampleCount - 1, kNone},  // steps wrap around
      {kPlaying, PlayerCommand::kPreviousTrack, kPlaying, kSampleCount - 1, kFromStart},
  };
  constexpr LRESULT kInto = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.before << ", command " << N(c.command));
    player_.Control(ControlCommand::kPlayEntry, 0);
    player_.Control(ControlCommand::kStop);
    Enter(c.before);
    if (c.before != kStopped) {
      ASSERT_EQ(Ask(PlayerRequest::kJumpToPosition, kInto), 0);
    }

    PostCommand(c.command);
    EXPECT_EQ(Ask(PlayerQuery::kPlayingState), c.after);
    EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), c.entry);
    const LRESULT position = Ask(PlayerQuery::kTrackPosition);
    switch (c.position) {
      case kNone:
        EXPECT_EQ(position, -1);
        break;
      case kFromStart:
        EXPECT_GE(position, 0);
        EXPECT_LT(position, kInto / 2);
        break;
      case kKept:
        EXPECT_GE(position, kInto);
        EXPECT_LT(position, kInto + kInto / 2);
        break;
    }
  }
}

TEST_F(DemoPlayerProtocol, SkipsMoveFiveSecondsWithinTheTrack) {
  PostCommand(PlayerCommand::kForward5Seconds);
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), -1) << "a stopped player has no position to move";

  Enter(kPaused);  // a paused position stays put, so the steps are exact
  PostCommand(PlayerCommand::kBack5Seconds);
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), 0);
  ASSERT_EQ(Ask(PlayerRequest::kJumpToPosition, 60000), 0);
  PostCommand(PlayerCommand::kForward5Seconds);
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), 65000);
  PostCommand(PlayerCommand::kBack5Seconds);
  PostCommand(PlayerCommand::kBack5Seconds);
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), 55000);
  ASSERT_EQ(Ask(PlayerRequest::kJumpToPosition, kFirstTrackMilliseconds - 1000), 0);
  PostCommand(PlayerCommand::kForward5Seconds);
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), kFirstTrackMilliseconds);
}

TEST_F(DemoPlayerProtocol, VolumeStepsByFourWithinItsRange) {
  struct Case {
    LPARAM before;
    PlayerCommand command;
    LRESULT after;
  };
  const Case cases[] = {
      {200, PlayerCommand::kVolumeUp, 204},   {200, PlayerCommand::kVolumeDown, 196},
      {253, PlayerCommand::kVolumeUp, 255},   {255, PlayerCommand::kVolumeUp, 255},
      {2, PlayerCommand::kVolumeDown, 0},     {0, PlayerCommand::kVolumeDown, 0},
  };
  for (const Case& c : cases) {
    player_.Control(ControlCommand::kSetVolume, c.before);
    SendCommand(c.command);
    EXPECT_EQ(player_.Control(ControlCommand::kVolume), c.after)
        << "from " << c.before << ", command " << N(c.command);
  }
}

TEST_F(DemoPlayerProtocol, RepeatAndShuffleSwitch) {
  PostCommand(PlayerCommand::kToggleRepeat);
  EXPECT_EQ(player_.Control(ControlCommand::kRepeat), 1);
  PostCommand(PlayerCommand::kToggleRepeat);
  EXPECT_EQ(player_.Control(ControlCommand::kRepeat), 0);

  Ask(PlayerRequest::kSetShuffle, 1);
  EXPECT_EQ(Ask(PlayerQuery::kShuffle), 1);
  Ask(PlayerRequest::kSetShuffle, 0);
  EXPECT_EQ(Ask(PlayerQuery::kShuffle), 0);
}

TEST_F(DemoPlayerProtocol, JumpAnswersByPlayStateAndTrackEnd) {
  EXPECT_EQ(Ask(PlayerRequest::kJumpToPosition, 1000), -1) << "stopped";
  Enter(kPlaying);
  EXPECT_EQ(Ask(PlayerRequest::kJumpToPosition, 30000), 0);
  const LRESULT position = Ask(PlayerQuery::kTrackPosition);
  EXPECT_GE(position, 30000);
  EXPECT_LT(position, 40000);
  EXPECT_EQ(Ask(PlayerRequest::kJumpToPosition, 10 * kFirstTrackMilliseconds), 1) << "past the end";
}

TEST_F(DemoPlayerProtocol, SetEntryChoosesTheEntryWithoutStartingIt) {
  Ask(PlayerRequest::kSetPlaylistPosition, 3);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), 3);
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kStopped);
  Ask(PlayerRequest::kSetPlaylistPosition, kSampleCount);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), 3) << "no such entry: nothing changes";
}

TEST_F(DemoPlayerProtocol, PositionRunsWithTheClockAndTheNextTrackFollows) {
  Enter(kPlaying);
  ASSERT_EQ(Ask(PlayerRequest::kJumpToPosition, kFirstTrackMilliseconds - 300), 0);
  WaitUntil([this] { return Ask(PlayerQuery::kPlaylistPosition) != 0; });
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), 1);
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kPlaying);
}

TEST_F(DemoPlayerProtocol, EmptyAndGrownPlaylists) {
  player_.Control(ControlCommand::kPlay);
  player_.Control(ControlCommand::kClearPlaylist);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistLength), 0);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), 0);
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kStopped) << "emptying the playlist stops playback";
  PostCommand(PlayerCommand::kPlay);
  PostCommand(PlayerCommand::kNextTrack);
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kStopped) << "nothing to play";
  EXPECT_EQ(Ask(PlayerQuery::kTrackPosition), -1);
  Ask(PlayerRequest::kWritePlaylist, 0);
  EXPECT_EQ(ReadFile(player_.Folder() + L"winamp.m3u"), "#EXTM3U\r\n");

  EXPECT_EQ(player_.Control(ControlCommand::kAddEntries, 2), 2);
  EXPECT_EQ(player_.Control(ControlCommand::kAddEntries, kSampleCount + 1), kSampleCount + 3);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistLength), kSampleCount + 3);
  EXPECT_EQ(player_.Control(ControlCommand::kPlayEntry, kSampleCount + 2), 1);
  EXPECT_EQ(Ask(PlayerQuery::kPlaylistPosition), kSampleCount + 2);
  EXPECT_EQ(player_.Control(ControlCommand::kPlayEntry, kSampleCount + 3), 0) << "no such entry";
}

TEST_F(DemoPlayerProtocol, FadeOutStopKeepsThePlayerBusyThenStops) {
  Enter(kPlaying);
  const ULONGLONG posted = ::GetTickCount64();
  PostCommand(PlayerCommand::kFadeOutAndStop);
  EXPECT_GE(::GetTickCount64() - posted, 1900u);
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kStopped);
}

TEST_F(DemoPlayerProtocol, AHungPlayerLetsBoundedSendsTimeOut) {
  player_.Hang(1500);
  const ULONGLONG sent = ::GetTickCount64();
  const bool answered = Send(WM_USER, 0, N(PlayerQuery::kPlayingState)).has_value();
  const DWORD error = ::GetLastError();
  const ULONGLONG waited = ::GetTickCount64() - sent;
  EXPECT_FALSE(answered);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_TIMEOUT));
  EXPECT_GE(waited, kBoundMilliseconds - 20);
  EXPECT_LT(waited, 1000u);
  ASSERT_TRUE(::PostMessageW(PlayerWindow(), WM_COMMAND, N(PlayerCommand::kPlay), 0)) << "posting never waits";

  // Once it runs again, it does what was posted meanwhile.
  const LoggedMessage play{Way::kPosted, WM_COMMAND, N(PlayerCommand::kPlay), 0};
  WaitUntil([&] { return std::ranges::count(player_.Log(), play) > 0; });
  EXPECT_EQ(Ask(PlayerQuery::kPlayingState), kPlaying);
}

std::string SampleLines(const std::string& folder, const char* name, int seconds, const char* title) {
  return "#EXTINF:" + std::to_string(seconds) + "," + title + "\r\n" + folder + "Sample Tracks\\" + name +
         "\r\n";
}

std::string ExpectedPlaylist(const std::wstring& playerFolder) {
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
  ASSERT_FALSE(std::filesystem::exists(playlist));
  player_.Control(ControlCommand::kPlayEntry, 2);
  EXPECT_EQ(Ask(PlayerRequest::kWritePlaylist, 0), 2) << "the answer is the current entry";
  // Absolute paths to the copy's tracks, CR LF after every line.
  EXPECT_EQ(ReadFile(playlist), ExpectedPlaylist(player_.Folder()));
}

std::wstring Environment(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  ::GetEnvironmentVariableW(name, value, MAX_PATH);
  return value;
}

std::wstring AppData() {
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
  const Case cases[] = {
      {"[Winamp]\r\nm3udir=%TEMP%\\Demo Playlists\r\n", Environment(L"TEMP") + L"\\Demo Playlists", false},
      {"[Winamp]\r\ninidir={26}\\Demo Player Data\r\n", AppData() + L"\\Demo Player Data", false},
      {"[Winamp]\r\ninidir={26}\\Not This\r\nm3udir=Lists\r\n", L"Lists", true},
      {"[Other]\r\nm3udir=C:\\Not This\r\n", L"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pathsIni);
    DemoPlayer player({.pathsIni = c.pathsIni});
    const std::filesystem::path folder = c.inPlayerFolder ? player.Folder() + c.folder : c.folder;
    std::filesystem::remove(folder / L"winamp.m3u");

    ASSERT_EQ(Send(WM_USER, 0, N(PlayerRequest::kWritePlaylist)), 0);
    EXPECT_EQ(ReadFile(folder / L"winamp.m3u"), ExpectedPlaylist(player.Folder()));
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
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kVersion)},
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kPlayingState)},
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kTrackPosition)},
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kPlaylistLength)},
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kPlaylistPosition)},
      {Way::kSent, WM_USER, 0, N(PlayerQuery::kShuffle)},
      {Way::kSent, WM_USER, 1, N(PlayerRequest::kSetShuffle)},
      {Way::kSent, WM_USER, 2, N(PlayerRequest::kSetPlaylistPosition)},
      {Way::kSent, WM_USER, 0, N(PlayerRequest::kWritePlaylist)},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kPlay), 0},
      {Way::kSent, WM_USER, 30000, N(PlayerRequest::kJumpToPosition)},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kPause), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kForward5Seconds), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kBack5Seconds), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kNextTrack), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kPreviousTrack), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kToggleRepeat), 0},
      {Way::kSent, WM_COMMAND, N(PlayerCommand::kVolumeUp), 0},
      {Way::kSent, WM_COMMAND, N(PlayerCommand::kVolumeDown), 0},
      {Way::kPosted, WM_COMMAND, N(PlayerCommand::kStop), 0},
      {Way::kSent, WM_USER, 0, kUnknownRequest},
      {Way::kNotified, WM_USER, 0, N(PlayerQuery::kPlaylistLength)},
      {Way::kPosted, WM_USER, 0, N(PlayerQuery::kVersion)},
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
    expected.push_back({step.way, step.message, static_cast<std::int64_t>(step.wParam), step.lParam});
    // The control message is no player message: it is never logged.
    player_.Control(ControlCommand::kVolume);
    // One at a time, so the log's order is the steps' order.
    player_.WaitForLog(expected.size());
  }
  EXPECT_EQ(player_.Log(), expected);
}

TEST_F(DemoPlayerProtocol, ExitCommandClosesThePlayer) {
  PostCommand(PlayerCommand::kExit);
  WaitUntil([this] { return !player_.Window(); });
  EXPECT_FALSE(player_.Window());
  EXPECT_EQ(player_.Log().back(), (LoggedMessage{Way::kPosted, WM_COMMAND, N(PlayerCommand::kExit), 0}));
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
  const auto read = [](DWORD view) -> std::optional<std::wstring> {
    wchar_t value[MAX_PATH * 2] = {};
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
      DemoPlayer player({.registryViews = c.views, .start = false});
      uninstallString = player.UninstallString();
      EXPECT_EQ(read(RRF_SUBKEY_WOW6432KEY), c.in32 ? std::optional(uninstallString) : std::nullopt);
      EXPECT_EQ(read(RRF_SUBKEY_WOW6464KEY), c.in64 ? std::optional(uninstallString) : std::nullopt);
    }
    EXPECT_FALSE(read(RRF_SUBKEY_WOW6432KEY));
    EXPECT_FALSE(read(RRF_SUBKEY_WOW6464KEY));
  }
}

}  // namespace
}  // namespace zelvar::test_support
