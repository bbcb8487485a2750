// The track balloon and the tray tip with the demo player, in process under Wine: every
// new track is announced with the names of the track that plays, from whichever source
// names it, and the balloon goes at a click, at the Stop and Play/Pause hotkeys and when
// its time is up. What reaches the shell is read where the tray icon hands it over.
#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../player/id3v2_builder.h"
#include "app/settings_file.h"
#include "main_window_fixture_win.h"
#include "platform/text_lines.h"
#include "platform/unique_handle.h"
#include "support/demo_player_fixture_win.h"
#include "support/file_holder_win.h"
#include "support/message_pump_win.h"
#include "tray/tray_icon_handler.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using demoplayer::ControlCommand;
using test::RecordingShell;
using test::ShellCall;
using test::WriteBytes;
using test_support::DemoPlayer;
using test_support::FileHeldElsewhere;
using test_support::PumpFor;
using test_support::PumpUntil;

// The sample tracks in playlist order (0-based), and one written here: an ID3v2 tag in UTF-8 at
// its start and no ID3v1 tag at its end.
constexpr int kId3v1Only = 1;     // "02 Thirty Characters.mp3"
constexpr int kUntagged = 2;      // "03 No Tag.mp3"
constexpr int kMorningBlues = 0;  // "01 Morning Blues.mp3", ID3v1
constexpr int kId3v2Only = 6;     // "07 Tagged Anew.mp3"

void WriteId3v2OnlyTrack(const fs::path& folder) {
  const std::string tag = Tag(4, Frame(4, "TPE1", TextData(3, "Zo\xC3\xAB \xC3\x98rsted")) +
                                     Frame(4, "TIT2", TextData(3, "\xC3\x9Cn\xC3\xAF" "code Song")));
  std::ofstream(folder / L"Sample Tracks" / L"07 Tagged Anew.mp3", std::ios::binary)
      << tag << std::string(20000, '\0');
}

// The last balloon the shell was given: shown when it has a text, taken down when not.
std::optional<NOTIFYICONDATAW> LastBalloon(const RecordingShell& shell) {
  for (auto call = shell.calls.rbegin(); call != shell.calls.rend(); ++call) {
    if (call->call == ShellCall::Modify && (call->data.uFlags & NIF_INFO)) return call->data;
  }
  return std::nullopt;
}

bool BalloonUp(const RecordingShell& shell) {
  const std::optional<NOTIFYICONDATAW> balloon = LastBalloon(shell);
  return balloon && balloon->szInfo[0] != L'\0';
}

// Every balloon the shell was asked to show, by its text.
std::vector<std::wstring> BalloonsShown(const RecordingShell& shell) {
  std::vector<std::wstring> shown;
  for (const auto& call : shell.calls) {
    if (call.call == ShellCall::Modify && (call.data.uFlags & NIF_INFO) && call.data.szInfo[0] != L'\0') {
      shown.emplace_back(call.data.szInfo);
    }
  }
  return shown;
}

class TrackNoticesTest : public test::MainWindowInFolderTest {
 protected:
  TrackNoticesTest() : MainWindowInFolderTest(L"track-notices") {
    WriteId3v2OnlyTrack(player_.Folder());
    player_.Start();
    WriteDefaults();
    std::vector<std::string> lines = DefaultSettingsLines();
    // Balloons stay until the test takes them down.
    PutSettingLine(lines, settings_key::kBalloonHintsTimer, "100");
    WriteBytes(settingsFile_, JoinLines(lines));
  }

  void SetUp() override {
    Start();
    ASSERT_TRUE(PumpUntil([&] { return window_->Checked(CheckItem::PlayerRunningCheck); }))
        << "the player is shown as running";
  }

  // The player moves to the entry and plays it; the balloon that announces it.
  std::optional<NOTIFYICONDATAW> Play(int entry) {
    shell_.calls.clear();
    player_.Control(ControlCommand::kPlayEntry, entry);
    if (!PumpUntil([&] { return BalloonUp(shell_); })) return std::nullopt;
    return LastBalloon(shell_);
  }

  DemoPlayer player_{{.start = false}};
};

TEST_F(TrackNoticesTest, EachNewTrackIsAnnouncedWithTheNamesOfTheTrackThatPlays) {
  const struct {
    const char* name;
    int entry;
    std::wstring artist;
    std::wstring title;
  } cases[] = {
      {"an ID3v2 tag alone", kId3v2Only, L"Zo\u00EB \u00D8rsted", L"\u00DCn\u00EFcode Song"},
      {"an ID3v1 tag alone", kId3v1Only, L"Night Owls", L"A Title Of Thirty Characters!!"},
      {"no tag: the player's caption", kUntagged, L"", L"03 No Tag"},
      {"the first track again", kMorningBlues, L"Demo Band", L"Morning Blues"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NOTIFYICONDATAW> balloon = Play(c.entry);
    ASSERT_TRUE(balloon) << "no balloon";
    EXPECT_EQ(std::wstring(balloon->szInfoTitle), c.artist);
    EXPECT_EQ(std::wstring(balloon->szInfo), c.title);
    EXPECT_EQ(balloon->dwInfoFlags & NIIF_ICON_MASK, static_cast<DWORD>(NIIF_INFO));
    const std::wstring tip = c.artist.empty() ? c.title : c.artist + L" \u2013 " + c.title;
    EXPECT_EQ(std::wstring(shell_.Last().data.szTip), tip) << "the tip names the track too";
  }
}

TEST_F(TrackNoticesTest, TheBalloonGoesAtAClickAtTheStopAndPlayPauseHotkeysAndWhenItsTimeIsUp) {
  const struct {
    const char* name;
    int displayTime;
    std::function<void()> takeDown;  // none: the time alone
  } cases[] = {
      {"a click on it", 100,
       [&] {
         // Wine sends no balloon notifications: the shell's is posted as it would come.
         ::PostMessageW(shell_.Identity().hWnd, TrayHostWindow::kCallbackMessage, shell_.Identity().uID,
                        NIN_BALLOONUSERCLICK);
       }},
      {"the Stop hotkey", 100,
       [&] { window_->Logic().OnHotkeyPressed(0, window_->Logic().RegistrationId(Action::Stop)); }},
      {"the Play/Pause hotkey", 100,
       [&] { window_->Logic().OnHotkeyPressed(0, window_->Logic().RegistrationId(Action::PlayPause)); }},
      {"its time of two ticks of 100 ms", 1, {}},
  };
  int entry = kMorningBlues;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_->SetBalloonTime(c.displayTime);
    entry = entry == kId3v1Only ? kMorningBlues : kId3v1Only;
    ASSERT_TRUE(Play(entry));
    if (c.takeDown) c.takeDown();
    EXPECT_TRUE(PumpUntil([&] { return !BalloonUp(shell_); })) << "the balloon is still up";
  }
}

// The current entry names no file that can be read: a folder, a device, a path longer
// than the system's limit, a file another program holds. The track is announced by what
// the player's caption tells of it, never by an earlier track's names nor by bytes read
// from elsewhere, and Zelvar's thread is not held up. The entry of the untagged track
// is changed in the playlist file the player wrote, so the caption names that track.
TEST_F(TrackNoticesTest, AnEntryThatIsNoReadableFileIsAnnouncedByTheCaptionAlone) {
  // A file with a title of its own, which the balloon must not show.
  const auto writeTitledTrack = [](const fs::path& file) {
    std::ofstream(file, std::ios::binary) << Tag(4, Frame(4, "TIT2", TextData(3, "Read Anyway")))
                                          << std::string(500, '\0');
  };
  const fs::path tagged = folder_ / L"Held Song.mp3";
  writeTitledTrack(tagged);
  // 300 characters in two folders, each name short enough for the file system.
  const fs::path longFolder = folder_ / std::wstring(150, L'f');
  std::error_code ignored;
  fs::create_directories(longFolder, ignored);
  const fs::path longPath = longFolder / (std::wstring(300 - longFolder.wstring().size() - 5, L'n') + L".mp3");
  writeTitledTrack(longPath);
  const auto ansi = [](const fs::path& path) { return path.string(); };
  // A pipe that never writes: a read of it would wait for good.
  const UniqueFile pipe(::CreateNamedPipeW(L"\\\\.\\pipe\\zelvar-track-notices", PIPE_ACCESS_DUPLEX,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr));
  ASSERT_TRUE(pipe);

  const struct {
    const char* name;
    std::string entry;
    bool held = false;
  } cases[] = {
      {"a folder", ansi(player_.Folder()) + "Sample Tracks"},
      {"the console", "CON"},
      {"the null device", "NUL"},
      {"a serial port", "COM1"},
      {"the null device by its device path", "\\\\.\\NUL"},
      {"a pipe", "\\\\.\\pipe\\zelvar-track-notices"},
      {"a path of 300 characters", ansi(longPath)},
      {"a file another program holds", ansi(tagged), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Play(kId3v1Only));  // the track before has a tag of its own
    player_.ReplacePlaylistEntry(kUntagged, c.entry);
    std::optional<FileHeldElsewhere> held;
    if (c.held) held.emplace(tagged);
    const std::optional<NOTIFYICONDATAW> balloon = Play(kUntagged);
    ASSERT_TRUE(balloon) << "no balloon";
    EXPECT_EQ(std::wstring(balloon->szInfoTitle), L"");
    EXPECT_EQ(std::wstring(balloon->szInfo), L"03 No Tag");
  }
}

// Across a run without a change of track no balloon comes: the player playing one
// track, hanging and answering again, killed and started again on the same track.
TEST_F(TrackNoticesTest, AHungPlayerAndOneKilledAndStartedAgainOnTheSameTrackBringNoBalloon) {
  ASSERT_TRUE(Play(kId3v1Only));
  ASSERT_TRUE(Play(kMorningBlues));  // the first entry, where a player starts
  shell_.calls.clear();
  PumpFor(1500);
  constexpr DWORD kHangMs = 3000;
  player_.Hang(kHangMs);
  PumpFor(kHangMs + 1500);
  player_.Kill();
  ASSERT_TRUE(PumpUntil([&] { return !window_->Checked(CheckItem::PlayerRunningCheck); }))
      << "the killed player is shown as running";
  player_.Start();
  ASSERT_TRUE(PumpUntil([&] { return window_->Checked(CheckItem::PlayerRunningCheck); }));
  player_.Control(ControlCommand::kPlay);
  PumpFor(2000);
  EXPECT_EQ(BalloonsShown(shell_), std::vector<std::wstring>{});
}

}  // namespace
}  // namespace zelvar
