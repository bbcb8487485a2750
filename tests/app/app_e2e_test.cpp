// Zelvar.exe end to end under Wine, driven as its user drives it: key presses and mouse
// clicks through the system, with the demo player installed in a folder of its own.
// What reaches the player is read from the player's log and compared with the player's
// own numbers; Zelvar's windows and its tray icon are watched from outside. Menus are
// worked by keyboard, item by item: what an item says and whether it is checked can be
// read neither from the screen (fonts differ between machines) nor from another process
// (under Wine, GetMenuItemCount and GetMenuState fail on another process's menu), so a
// case sees a menu item by what choosing it does. The cases share one running Zelvar and
// one player and each brings them into the state it starts from; the last ends Zelvar.
// Faults are run the same way: a player that writes its playlist slowly, hangs, is
// killed or holds 100,000 entries, and a tray created anew; while the player is slow or
// hung, Zelvar's window is probed from another thread for how long it keeps a message
// waiting.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "platform/unique_handle.h"
#include "support/demo_player_fixture_win.h"
#include "support/desktop_input_win.h"
#include "support/file_holder_win.h"
#include "support/message_pump_win.h"
#include "support/player_messages.h"
#include "tray/tray_test_support.h"
#include "wine_tray_win.h"
#include "zelvar_program_win.h"

namespace zelvar::test {
namespace {

namespace player = test_support::player_messages;
using demoplayer::ControlCommand;
using demoplayer::LoggedMessage;
using demoplayer::Way;
using test_support::DemoPlayer;
using test_support::ChooseMenuItem;
using test_support::ClickAt;
using test_support::DemoPlayerSetup;
using test_support::MouseButton;
using test_support::PressKeys;
using test_support::PumpFor;
using test_support::PumpUntil;

// How long a case waits for what must come: long enough for any machine.
constexpr DWORD kActionMilliseconds = 10000;
// A command the player does not know: it only logs it.
constexpr std::int64_t kMarkerCommand = 39999;

// The longest Zelvar's window may keep a message waiting while the player is slow,
// hung or gone.
constexpr ULONGLONG kStallBoundMs = 250;

// How long a window's thread kept messages sent to it waiting while the probe ran.
struct Stalls {
  ULONGLONG longestMs = 0;
  int pastBound = 0;  // round trips longer than kStallBoundMs
};

// Round trips of WM_NULL to a window, one after another, from a thread of the test.
class StallProbe {
 public:
  explicit StallProbe(HWND window)
      : thread_([this, window] {
          while (!stop_) {
            const ULONGLONG sent = ::GetTickCount64();
            DWORD_PTR answer = 0;
            ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kActionMilliseconds, &answer);
            const ULONGLONG trip = ::GetTickCount64() - sent;
            stalls_.longestMs = std::max(stalls_.longestMs, trip);
            if (trip > kStallBoundMs) ++stalls_.pastBound;
            ::Sleep(5);
          }
        }) {}
  ~StallProbe() { Stop(); }
  StallProbe(const StallProbe&) = delete;
  StallProbe& operator=(const StallProbe&) = delete;

  // Ends the probe and returns what it measured.
  Stalls Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return stalls_;
  }

 private:
  std::atomic<bool> stop_{false};
  Stalls stalls_;  // written by the probe's thread alone until it is joined
  std::thread thread_;
};

// A window that waits for the player waits at every poll tick while the player is slow,
// so its stalls come one after another; a single round trip past the bound is the
// machine's other work (a round trip of 405 ms was seen once in seven runs on two busy cores).
constexpr int kStallsOfOtherWork = 2;

// Reports the figures in the test's output and its XML report, so that a run shows
// them, and checks them.
void ExpectNoStall(const Stalls& stalls, const char* when) {
  std::printf("longest stall of Zelvar's window %s: %llu ms; %d past %llu ms\n", when, stalls.longestMs,
              stalls.pastBound, kStallBoundMs);
  ::testing::Test::RecordProperty("longest_stall_ms", std::to_string(stalls.longestMs));
  EXPECT_LE(stalls.pastBound, kStallsOfOtherWork) << "Zelvar's window stood still " << when;
}

struct Hotkey {
  const char* name;
  WORD modifier;  // 0: none
  WORD key;
};

// The grid's initial combinations.
constexpr Hotkey kPrevious{"F10", 0, VK_F10};
constexpr Hotkey kPlayPause{"F8", 0, VK_F8};
constexpr Hotkey kStop{"F9", 0, VK_F9};
constexpr Hotkey kNext{"F11", 0, VK_F11};
constexpr Hotkey kRepeatAll{"Alt+Q", VK_MENU, 'Q'};
constexpr Hotkey kShowMiniMode{"Alt+A", VK_MENU, 'A'};
constexpr Hotkey kSkipBack{"Ctrl+F10", VK_CONTROL, VK_F10};
constexpr Hotkey kSkipForward{"Ctrl+F11", VK_CONTROL, VK_F11};
constexpr Hotkey kStartClose{"Alt+W", VK_MENU, 'W'};
constexpr Hotkey kShowMainMenu{"Alt+S", VK_MENU, 'S'};
constexpr Hotkey kShuffling{"Alt+E", VK_MENU, 'E'};
constexpr Hotkey kVolumeUp{"Alt+D", VK_MENU, 'D'};
constexpr Hotkey kVolumeDown{"Alt+F", VK_MENU, 'F'};

constexpr Hotkey kAllButStartClose[] = {kPrevious,     kPlayPause, kStop,      kNext,     kRepeatAll,   kShowMiniMode,
                                        kSkipBack,     kSkipForward, kShowMainMenu, kShuffling, kVolumeUp, kVolumeDown};

void Press(const Hotkey& hotkey) {
  if (hotkey.modifier != 0) {
    PressKeys({hotkey.modifier, hotkey.key});
  } else {
    PressKeys({hotkey.key});
  }
}

LoggedMessage PostedCommand(std::int64_t command) { return {Way::kPosted, WM_COMMAND, command, 0}; }
LoggedMessage SentCommand(std::int64_t command) { return {Way::kSent, WM_COMMAND, command, 0}; }
LoggedMessage Request(std::int64_t request, std::int64_t argument = 0) {
  return {Way::kSent, WM_USER, argument, request};
}

// The queries Zelvar makes on its own all the time: the 20 ms poll asks for the
// playlist's length and position (and has the list written when the length changes),
// the refresh asks once a second whether the player runs.
bool Polling(const LoggedMessage& message) {
  const LoggedMessage polling[] = {Request(player::kVersion), Request(player::kWritePlaylist),
                                   Request(player::kPlaylistLength), Request(player::kPlaylistPosition)};
  return std::ranges::find(polling, message) != std::end(polling);
}

class ZelvarE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DemoPlayerSetup setup;
    setup.start = false;
    player_ = std::make_unique<DemoPlayer>(setup);
    // A window of another program, to take the activation from Zelvar's windows.
    otherWindow_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"Another program", WS_POPUP | WS_VISIBLE,
                                         1100, 700, 120, 60, nullptr, nullptr, nullptr, nullptr));
  }

  static void TearDownTestSuite() {
    zelvar_.reset();
    player_.reset();
    otherWindow_.reset();
  }

  // A case that failed half-way may leave a menu open.
  void TearDown() override {
    if (zelvar_ && zelvar_->Running()) CloseMenu();
  }

  // The shared Zelvar, started anew when an earlier case ended it.
  static ZelvarProgram& Zelvar() {
    if (!zelvar_ || !zelvar_->Running()) {
      zelvar_.reset();
      zelvar_ = std::make_unique<ZelvarProgram>();
    }
    return *zelvar_;
  }

  // The player's window comes up at the top left, over Wine's tray window: the user
  // moves it out of the way.
  static void MovePlayerAside() {
    ::SetWindowPos(player_->Window(), nullptr, 700, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Starts or ends the player and waits for Zelvar's indicator to follow.
  static void SetPlayerRunning(bool running) {
    if (running && !player_->Window()) {
      player_->Start();
      MovePlayerAside();
    }
    if (!running && player_->Window()) player_->End();
    ZelvarProgram& zelvar = Zelvar();
    ASSERT_TRUE(PumpUntil([&] { return zelvar.PlayerIndicatorChecked() == running; }, kActionMilliseconds))
        << "the indicator does not follow the player";
  }

  // Everything the player was asked but the queries Zelvar makes on its own.
  static std::vector<LoggedMessage> PlayerWork() {
    std::vector<LoggedMessage> work;
    for (const LoggedMessage& message : player_->Log()) {
      if (!Polling(message)) work.push_back(message);
    }
    return work;
  }

  // The work after the first `before` messages.
  static std::vector<LoggedMessage> WorkSince(std::size_t before) {
    std::vector<LoggedMessage> work = PlayerWork();
    work.erase(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(std::min(before, work.size())));
    return work;
  }

  // The work after the first `before` messages, once `expected` messages are in and the
  // hotkeys pressed so far are done with, so that a message sent twice shows twice.
  static std::vector<LoggedMessage> HotkeyWorkSince(std::size_t before, std::size_t expected) {
    PumpUntil([&] { return PlayerWork().size() >= before + expected; }, kActionMilliseconds);
    AwaitEarlierHotkeys();
    std::vector<LoggedMessage> work = WorkSince(before);
    if (!work.empty() && work.back() == PostedCommand(kMarkerCommand)) work.pop_back();
    return work;
  }

  // Zelvar handles hotkeys one at a time in the order they come: once Show MiniMode has
  // shown or hidden the panel, every press before it has done its work. What that work
  // sent is in the player's log; what it posted waits in the player's queue ahead of a
  // marker posted now. Show MiniMode is pressed twice, so the panel is as it was.
  static void AwaitEarlierHotkeys() {
    for (int press = 0; press < 2; ++press) {
      const bool shown = MiniModePanelShown();
      Press(kShowMiniMode);
      EXPECT_TRUE(PumpUntil([shown] { return MiniModePanelShown() != shown; }, kActionMilliseconds))
          << kShowMiniMode.name << " does not act";
    }
    const auto markers = [] { return std::ranges::count(player_->Log(), PostedCommand(kMarkerCommand)); };
    const auto before = markers();
    ASSERT_TRUE(::PostMessageW(player_->Window(), WM_COMMAND, kMarkerCommand, 0));
    EXPECT_TRUE(PumpUntil([&] { return markers() > before; }, kActionMilliseconds)) << "the marker is not logged";
  }

  // Whether, after the first `before` messages of the log, the player was sent `first`
  // and later `then`.
  static bool LoggedInTurn(std::size_t before, const LoggedMessage& first, const LoggedMessage& then) {
    const auto log = player_->Log();
    const auto found = std::find(log.begin() + static_cast<std::ptrdiff_t>(std::min(before, log.size())), log.end(), first);
    return found != log.end() && std::find(found, log.end(), then) != log.end();
  }

  // Whether a press of the hotkey makes the player log `expected`. Under Wine a press
  // made just after a track change now and then never reaches the program (while the new
  // track's balloon comes up), so a press that shows nothing is made again, twice at most.
  static bool HotkeyReaches(const Hotkey& hotkey, const LoggedMessage& expected) {
    for (int press = 0; press < 3; ++press) {
      const std::size_t before = player_->Log().size();
      Press(hotkey);
      if (PumpUntil([&] { return LoggedInTurn(before, expected, expected); }, kActionMilliseconds / 2)) return true;
    }
    return false;
  }

  static bool MainWindowShown() { return ::IsWindowVisible(Zelvar().MainWindow()) != FALSE; }
  static bool MiniModePanelShown() { return ::IsWindowVisible(Zelvar().MiniModePanel()) != FALSE; }

  // Zelvar brings its own windows forward while it handles what showed them, so the
  // window is activated once Zelvar is done with that.
  static bool Activate(HWND window) {
    if (!Zelvar().WaitUntilIdle(kActionMilliseconds)) return false;
    ::SetForegroundWindow(window);
    return PumpUntil([window] { return ::GetForegroundWindow() == window; }, kActionMilliseconds);
  }

  // Two clicks on the icon within the double-click time would make a double click.
  static void ClickTrayIcon(MouseButton button) {
    const std::vector<POINT> icons = TrayIconCentres();
    ASSERT_EQ(icons.size(), 1u) << "the tray shows Zelvar's icon alone";
    const DWORD since = static_cast<DWORD>(::GetTickCount64() - lastTrayClick_);
    if (since <= ::GetDoubleClickTime()) PumpFor(::GetDoubleClickTime() - since + 50);
    ClickAt(icons.front(), button);
    lastTrayClick_ = ::GetTickCount64();
  }

  // Showing or hiding the main window also registers the hotkeys anew, which is done once
  // Zelvar is idle again: a hotkey pressed meanwhile may find itself unregistered.
  static void SetMainWindowShown(bool shown) {
    if (MainWindowShown() == shown) return;
    ClickTrayIcon(MouseButton::Left);
    ASSERT_TRUE(PumpUntil([shown] { return MainWindowShown() == shown; }, kActionMilliseconds));
    ASSERT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds));
  }

  static bool MenuOpens() {
    return PumpUntil([] { return Zelvar().OpenMenu() != nullptr; }, kActionMilliseconds);
  }

  static void CloseMenu() {
    for (int attempt = 0; attempt < 3 && zelvar_->InMenuMode(); ++attempt) {
      PressKeys({VK_ESCAPE});
      // Escape leaves one level at a time: a menu, then the menu bar.
      PumpUntil([] { return !zelvar_->InMenuMode(); }, 500);
    }
  }

  static inline std::unique_ptr<DemoPlayer> player_;
  static inline std::unique_ptr<ZelvarProgram> zelvar_;
  static inline UniqueWindow otherWindow_;
  static inline ULONGLONG lastTrayClick_ = 0;
};

// The items of the menus, in the order the keyboard steps through them.
// The tray menu: "MainMenu", "MiniMode", "WinAmp started", "About", "Exit".
constexpr std::size_t kTrayExit = 4;
// The File menu: "Start WinAmp", "Close WinAmp", "MiniMode", "Clear HotKeys",
// "Save HotKeys", "Load HotKeys", "WinAmp started", "Close".
constexpr std::size_t kFileCloseWinAmp = 1;

TEST_F(ZelvarE2eTest, WithoutThePlayerOnlyStartCloseActsAndTheIndicatorFollowsThePlayer) {
  SetPlayerRunning(false);
  ZelvarProgram& zelvar = Zelvar();
  EXPECT_TRUE(ShellHasIcon(zelvar.TrayIconWindow(), ZelvarProgram::kTrayIconId));
  ASSERT_FALSE(MainWindowShown());
  const bool panelShown = MiniModePanelShown();
  EXPECT_FALSE(zelvar.PlayerIndicatorChecked());
  ClickTrayIcon(MouseButton::Right);
  EXPECT_TRUE(MenuOpens()) << "the tray menu opens on a right click";
  CloseMenu();

  for (const Hotkey& hotkey : kAllButStartClose) Press(hotkey);
  Press(kStartClose);
  ASSERT_TRUE(player_->WaitForWindow(kActionMilliseconds)) << kStartClose.name << " starts the player";
  MovePlayerAside();
  // Hotkeys are handled in the order they come: the presses before Alt+W are done.
  EXPECT_FALSE(MainWindowShown()) << kShowMainMenu.name;
  EXPECT_EQ(MiniModePanelShown(), panelShown) << kShowMiniMode.name;
  EXPECT_TRUE(PumpUntil([&] { return zelvar.PlayerIndicatorChecked(); }, kActionMilliseconds));
}

TEST_F(ZelvarE2eTest, WhileTheMainWindowIsActiveNoHotkeyActs) {
  SetPlayerRunning(true);
  SetMainWindowShown(true);
  ASSERT_TRUE(Activate(Zelvar().MainWindow()));
  const bool panelShown = MiniModePanelShown();
  const std::size_t before = PlayerWork().size();

  for (const Hotkey& hotkey : kAllButStartClose) Press(hotkey);
  Press(kStartClose);
  // The click is posted as the shell posts it, so it comes after the presses' hotkeys.
  // Had Alt+S put the window away, the click would show it again.
  Zelvar().PostTrayIconClick();
  EXPECT_TRUE(PumpUntil([] { return !MainWindowShown(); }, kActionMilliseconds)) << kShowMainMenu.name;
  ASSERT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds)) << "the hotkeys are being registered anew";
  EXPECT_EQ(MiniModePanelShown(), panelShown) << kShowMiniMode.name;
  // With the window away the hotkeys act again; the player has heard of nothing else.
  ASSERT_NE(Zelvar().ActiveWindow(), Zelvar().MainWindow()) << "the main window is away but still active";
  Press(kNext);
  // The new track is announced when the player plays, which the balloon asks first.
  EXPECT_EQ(HotkeyWorkSince(before, 2),
            (std::vector<LoggedMessage>{PostedCommand(player::kNextTrack), Request(player::kPlayingState)}));
}

TEST_F(ZelvarE2eTest, EachPlayerHotkeyReachesThePlayerOnceAsItsMessage) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  player_->Control(ControlCommand::kStop);
  const HWND window = player_->Window();
  ASSERT_NE(window, nullptr);
  DWORD_PTR shuffle = 0;
  ASSERT_NE(::SendMessageTimeoutW(window, WM_USER, 0, player::kShuffle, SMTO_ABORTIFHUNG, kActionMilliseconds, &shuffle), 0)
      << "the player does not answer";

  struct Case {
    Hotkey hotkey;
    std::vector<LoggedMessage> messages;
    // The balloon's read of the state is sent once the command is posted, and the player
    // answers a sent request before a posted command it has not reached yet.
    bool readMayOvertake = false;
  };
  const Case cases[] = {
      // A new track is announced when the player plays, which the balloon asks first.
      {kNext, {PostedCommand(player::kNextTrack), Request(player::kPlayingState)}},
      {kPrevious, {PostedCommand(player::kPreviousTrack), Request(player::kPlayingState)}},
      // Stopped: the state is read, then the play step reads it again and plays; the
      // balloon asks whether the player plays yet.
      {kPlayPause,
       {Request(player::kPlayingState), Request(player::kPlayingState), PostedCommand(player::kPlay),
        Request(player::kPlayingState)},
       true},
      // Playing: the pause step reads it again and pauses.
      {kPlayPause, {Request(player::kPlayingState), Request(player::kPlayingState), PostedCommand(player::kPause)}},
      // "Stop with FadeOut" is on until the settings say otherwise.
      {kStop, {PostedCommand(player::kFadeOutAndStop)}},
      {kSkipBack, {PostedCommand(player::kBack5Seconds)}},
      {kSkipForward, {PostedCommand(player::kForward5Seconds)}},
      {kRepeatAll, {PostedCommand(player::kToggleRepeat)}},
      {kShuffling, {Request(player::kShuffle), Request(player::kSetShuffle, shuffle == 0 ? 1 : 0)}},
      {kVolumeUp, {SentCommand(player::kVolumeUp)}},
      {kVolumeDown, {SentCommand(player::kVolumeDown)}},
  };
  for (const Case& c : cases) {
    const std::size_t before = PlayerWork().size();
    Press(c.hotkey);
    std::vector<LoggedMessage> work = HotkeyWorkSince(before, c.messages.size());
    if (c.readMayOvertake && work.size() >= 2 && work != c.messages) std::swap(work[work.size() - 2], work.back());
    EXPECT_EQ(work, c.messages) << c.hotkey.name;
  }
}

TEST_F(ZelvarE2eTest, ShowMainMenuShowsTheMainWindowAndFromElsewherePutsItAway) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  Press(kShowMainMenu);
  // Shown, the window becomes the active one; only then may another take over.
  ASSERT_TRUE(PumpUntil([] { return MainWindowShown() && ::GetForegroundWindow() == Zelvar().MainWindow(); },
                        kActionMilliseconds));
  // While the main window is active the hotkey would do nothing.
  ASSERT_TRUE(Activate(otherWindow_.get()));
  Press(kShowMainMenu);
  EXPECT_TRUE(PumpUntil([] { return !MainWindowShown(); }, kActionMilliseconds));
}

TEST_F(ZelvarE2eTest, AClickOnTheTrayIconShowsTheMainWindowAndASecondPutsItAway) {
  SetMainWindowShown(false);
  ClickTrayIcon(MouseButton::Left);
  ASSERT_TRUE(PumpUntil([] { return MainWindowShown(); }, kActionMilliseconds));
  ClickTrayIcon(MouseButton::Left);
  EXPECT_TRUE(PumpUntil([] { return !MainWindowShown(); }, kActionMilliseconds));
}

TEST_F(ZelvarE2eTest, CloseWinAmpInTheFileMenuClosesThePlayer) {
  SetPlayerRunning(true);
  SetMainWindowShown(true);
  ASSERT_TRUE(Activate(Zelvar().MainWindow()));
  const std::size_t before = PlayerWork().size();
  // The menu bar's keyboard mode, on its first title "File", as Alt alone starts it: under
  // Wine, Alt alone after the Alt+letter hotkeys now and then does not. Down opens the menu.
  ::PostMessageW(Zelvar().MainWindow(), WM_SYSCOMMAND, SC_KEYMENU, 0);
  ASSERT_TRUE(PumpUntil([] { return Zelvar().InMenuMode(); }, kActionMilliseconds));
  PressKeys({VK_DOWN});
  ASSERT_TRUE(MenuOpens()) << "the File menu opens from the keyboard";
  ChooseMenuItem(kFileCloseWinAmp);
  ASSERT_TRUE(PumpUntil([] { return player_->Window() == nullptr; }, kActionMilliseconds));
  // With the player gone its log is complete.
  EXPECT_EQ(WorkSince(before), std::vector<LoggedMessage>{PostedCommand(player::kExit)});
  SetMainWindowShown(false);
}

// A player that needs seconds to write its playlist, asked for it because the playlist
// grew or because its file is missing at a new track: Zelvar asks for the write once,
// goes on answering its own messages meanwhile, and reads the playlist when it is
// written, to announce the track.
TEST_F(ZelvarE2eTest, ASlowPlaylistWriteIsAskedForOnceWhileZelvarKeepsAnswering) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  constexpr DWORD kWriteMs = 3000;
  const struct {
    const char* name;
    void (*cause)();
  } cases[] = {
      {"a longer playlist", [] { player_->Control(ControlCommand::kAddEntries, 2); }},
      {"a missing playlist file",
       [] {
         std::filesystem::remove(player_->Folder() + demoplayer::kPlaylistFileName);
         player_->Control(ControlCommand::kPlayEntry, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player_->Control(ControlCommand::kPlayEntry, 0);
    ASSERT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds));
    PumpFor(200);  // a few polls: the entry is taken
    player_->Control(ControlCommand::kSetWriteDelay, kWriteMs);
    const std::size_t before = player_->Log().size();
    // After the write, the poll asks for the current entry again and reads it.
    const auto positionAskedAfterWrite = [before] {
      return LoggedInTurn(before, Request(player::kWritePlaylist), Request(player::kPlaylistPosition));
    };

    StallProbe probe(Zelvar().ApplicationWindow());
    c.cause();
    EXPECT_TRUE(PumpUntil(positionAskedAfterWrite, kActionMilliseconds + kWriteMs)) << "the write's end was not taken";
    PumpFor(1000);
    const Stalls stalls = probe.Stop();
    player_->Control(ControlCommand::kSetWriteDelay, 0);
    const auto log = player_->Log();
    EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), Request(player::kWritePlaylist)),
              1)
        << "the running write was asked for again";
    ExpectNoStall(stalls, "while the player wrote");
  }
}

// A playlist of 100,000 entries: Zelvar has it written and read whole at each new track,
// and goes on working; the player is ended afterwards, so that the next case's starts
// with its sample tracks.
TEST_F(ZelvarE2eTest, APlaylistOfAHundredThousandEntriesIsFollowedToItsLastEntry) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  constexpr LPARAM kEntries = 100000;
  const auto length = static_cast<LPARAM>(player_->Control(ControlCommand::kAddEntries, kEntries));
  ASSERT_GE(length, kEntries);
  const std::size_t before = player_->Log().size();
  ASSERT_EQ(player_->Control(ControlCommand::kPlayEntry, length - 1), 1);
  EXPECT_TRUE(PumpUntil([&] { return LoggedInTurn(before, Request(player::kWritePlaylist),
                                                  Request(player::kPlaylistPosition)); },
                        kActionMilliseconds))
      << "the long playlist's write was not asked for or not waited for";
  EXPECT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds)) << "Zelvar does not get done with the long playlist";
  EXPECT_TRUE(Zelvar().Running());
  EXPECT_TRUE(HotkeyReaches(kNext, PostedCommand(player::kNextTrack))) << "the hotkey does not reach the player";
  SetPlayerRunning(false);
}

// A hung player keeps Zelvar's window waiting no longer than a moment, even while
// hotkeys are pressed; once it answers again, the hotkeys reach it.
TEST_F(ZelvarE2eTest, AHungPlayerStallsNothingAndTheHotkeysWorkAgainOnceItAnswers) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  player_->Control(ControlCommand::kPlay);
  // The user works in another program: under Wine the keyboard reaches the system
  // through the thread of the window that has the focus, which must not be the player's.
  ASSERT_TRUE(Activate(otherWindow_.get()));
  constexpr DWORD kHangMs = 5000;
  StallProbe probe(Zelvar().ApplicationWindow());
  const ULONGLONG hungUntil = ::GetTickCount64() + kHangMs;
  player_->Hang(kHangMs);
  for (const Hotkey& hotkey : {kNext, kVolumeUp, kSkipForward}) {
    Press(hotkey);
    PumpFor(500);
  }
  // The indicator's refresh, once a second, has asked the hung player by now: a player
  // that gives no answer still runs, so the indicator stays and hotkeys still act.
  EXPECT_TRUE(Zelvar().PlayerIndicatorChecked()) << "the hung player was taken for gone";
  const bool panelShown = MiniModePanelShown();
  Press(kShowMiniMode);
  EXPECT_TRUE(PumpUntil([panelShown] { return MiniModePanelShown() != panelShown; }, kHangMs))
      << "a hotkey was dropped while the player hung";
  if (::GetTickCount64() < hungUntil) PumpFor(static_cast<DWORD>(hungUntil - ::GetTickCount64()));
  ExpectNoStall(probe.Stop(), "while the player hung");

  // The player answers again, and Zelvar is done with what came meanwhile.
  player_->Control(ControlCommand::kVolume);
  ASSERT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds));
  if (MiniModePanelShown() != panelShown) {
    Press(kShowMiniMode);
    EXPECT_TRUE(PumpUntil([panelShown] { return MiniModePanelShown() == panelShown; }, kActionMilliseconds));
  }
  EXPECT_TRUE(HotkeyReaches(kNext, PostedCommand(player::kNextTrack)))
      << "the hotkey does not reach the player that answers again";
}

// A player killed mid-track: the indicator goes out, and a player started again is
// followed as the first was, its playlist asked for.
TEST_F(ZelvarE2eTest, APlayerKilledMidTrackAndStartedAgainIsFollowed) {
  SetPlayerRunning(true);
  player_->Control(ControlCommand::kPlayEntry, 1);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(player_->Window(), &processId);
  {
    const UniqueKernelHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId));
    ASSERT_TRUE(process);
    ASSERT_TRUE(::TerminateProcess(process.get(), 1));
    ASSERT_EQ(::WaitForSingleObject(process.get(), kActionMilliseconds), WAIT_OBJECT_0);
  }
  ASSERT_TRUE(PumpUntil([] { return !Zelvar().PlayerIndicatorChecked(); }, kActionMilliseconds))
      << "the indicator stays on for a killed player";
  const std::size_t before = player_->Log().size();
  SetPlayerRunning(true);
  EXPECT_TRUE(PumpUntil([before] { return LoggedInTurn(before, Request(player::kWritePlaylist),
                                                       Request(player::kPlaylistPosition)); },
                        kActionMilliseconds))
      << "the new player's playlist was not asked for";
}

// The current entry names nothing Zelvar can read: a folder, devices, a pipe that never
// writes, a path longer than the system's limit, a file another program holds. Each is
// taken as a new track (the balloon's question of the player's state shows it), while
// Zelvar's window keeps answering; afterwards the hotkeys reach the player. The entry is
// changed in the playlist file the player wrote, which Zelvar reads at each new track.
TEST_F(ZelvarE2eTest, EntriesThatAreNoReadableFileStallNothingAndTheProgramWorksOn) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  player_->Control(ControlCommand::kPlayEntry, 0);
  ASSERT_TRUE(PumpUntil([] { return std::filesystem::exists(player_->Folder() + demoplayer::kPlaylistFileName); },
                        kActionMilliseconds));
  ASSERT_TRUE(Zelvar().WaitUntilIdle(kActionMilliseconds));
  const std::string playerFolder = WideToAnsi(player_->Folder());
  const UniqueFile pipe(::CreateNamedPipeW(L"\\\\.\\pipe\\zelvar-e2e", PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                           1, 4096, 4096, 0, nullptr));
  ASSERT_TRUE(pipe);
  const std::string longPath = playerFolder + std::string(150, 'f') + "\\" + std::string(150, 'n') + ".mp3";
  const std::string heldTrack = playerFolder + "Sample Tracks\\01 Morning Blues.mp3";
  const struct {
    const char* name;
    std::string entry;
    bool held = false;
  } cases[] = {
      {"a folder", playerFolder + "Sample Tracks"},
      {"the console", "CON"},
      {"the null device", "NUL"},
      {"a serial port", "COM1"},
      {"the null device by its device path", "\\\\.\\NUL"},
      {"a pipe", "\\\\.\\pipe\\zelvar-e2e"},
      {"a path of 300 characters", longPath},
      {"a file another program holds", heldTrack, true},
  };
  StallProbe probe(Zelvar().ApplicationWindow());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player_->ReplacePlaylistEntry(1, c.entry);
    std::optional<test_support::FileHeldElsewhere> held;
    if (c.held) held.emplace(std::filesystem::path(AnsiToWide(c.entry)));
    for (const LPARAM entry : {1, 0}) {
      const std::size_t before = player_->Log().size();
      ASSERT_EQ(player_->Control(ControlCommand::kPlayEntry, entry), 1);
      EXPECT_TRUE(PumpUntil([before] { return LoggedInTurn(before, Request(player::kPlayingState),
                                                           Request(player::kPlayingState)); },
                            kActionMilliseconds))
          << "the new track was not taken";
    }
    EXPECT_TRUE(Zelvar().Running());
  }
  ExpectNoStall(probe.Stop(), "at the entries");
  EXPECT_TRUE(HotkeyReaches(kNext, PostedCommand(player::kNextTrack))) << "the hotkey does not reach the player";
}

// Explorer's tray restarted: the shell broadcasts "TaskbarCreated" and Zelvar puts its
// icon back.
TEST_F(ZelvarE2eTest, TheIconComesBackWhenTheTrayIsCreatedAgain) {
  ZelvarProgram& zelvar = Zelvar();
  const HWND iconWindow = zelvar.TrayIconWindow();
  NOTIFYICONDATAW icon{};
  icon.cbSize = NOTIFYICONDATAW_V2_SIZE;
  icon.hWnd = iconWindow;
  icon.uID = ZelvarProgram::kTrayIconId;
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &icon)) << "the tray lost no icon";
  ASSERT_FALSE(ShellHasIcon(iconWindow, ZelvarProgram::kTrayIconId));
  DWORD_PTR answer = 0;
  ::SendMessageTimeoutW(HWND_BROADCAST, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG,
                        kActionMilliseconds, &answer);
  EXPECT_TRUE(PumpUntil([&] { return ShellHasIcon(iconWindow, ZelvarProgram::kTrayIconId); }, kActionMilliseconds))
      << "the icon did not come back";
}

TEST_F(ZelvarE2eTest, ExitFromTheTrayMenuEndsTheProgramAndTakesItsIconAway) {
  ZelvarProgram& zelvar = Zelvar();
  const HWND iconWindow = zelvar.TrayIconWindow();
  ClickTrayIcon(MouseButton::Right);
  ASSERT_TRUE(MenuOpens()) << "the tray menu opens on a right click";
  ChooseMenuItem(kTrayExit);
  ASSERT_TRUE(zelvar.WaitForEnd(kActionMilliseconds));
  EXPECT_FALSE(ShellHasIcon(iconWindow, ZelvarProgram::kTrayIconId));
  EXPECT_TRUE(TrayIconCentres().empty()) << "the tray still shows an icon";
}

// Its three files replaced by 10 MB of random bytes: each refusal is told, and the
// program comes up with its icon and hotkeys all the same. A copy of its own, since a
// second copy beside the shared one would only end.
TEST_F(ZelvarE2eTest, FilesOfRandomBytesAreRefusedWithAMessageAndTheProgramRuns) {
  zelvar_.reset();
  ZelvarProgram zelvar(ZelvarProgram::Await::Start, ZelvarProgram::Files::Garbled);
  // The files are read once the window runs; their messages come one after another.
  std::vector<std::wstring> messages;
  PumpUntil([&] { return zelvar.Message().has_value(); }, kActionMilliseconds);
  while (messages.size() < 10) {
    const std::optional<std::wstring> message = zelvar.Message();
    if (!message) break;
    messages.push_back(*message);
    zelvar.DismissMessage();
    PumpUntil([&] { return zelvar.Message() != message; }, kActionMilliseconds);
    // Done with that message, the program is idle again in the next one or in its loop.
    ASSERT_TRUE(zelvar.WaitUntilIdle(kActionMilliseconds));
  }
  EXPECT_TRUE(zelvar.Running());
  EXPECT_TRUE(zelvar.StartedUp());
  EXPECT_FALSE(zelvar.Message());
  EXPECT_FALSE(messages.empty()) << "the refused files were not told";
  for (const std::wstring& message : messages) {
    EXPECT_NE(message.find(L"1 MB"), std::wstring::npos) << WideToAnsi(message);
  }
}

}  // namespace
}  // namespace zelvar::test
