// Zelvar.exe end to end under Wine, driven as its user drives it: key presses and mouse
// clicks through the system, with the demo player installed in a folder of its own.
// What reaches the player is read from the player's log; Zelvar's windows, its tray
// icon and its menus are watched from outside. The cases share one running Zelvar and
// one player and each brings them into the state it starts from; the last ends Zelvar.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop_input_win.h"
#include "menu_picture_win.h"
#include "player/player_window.h"
#include "support/demo_player_fixture_win.h"
#include "support/message_pump_win.h"
#include "wine_tray_win.h"
#include "zelvar_program_win.h"

namespace zelvar::test {
namespace {

using demoplayer::ControlCommand;
using demoplayer::LoggedMessage;
using demoplayer::Way;
using test_support::DemoPlayer;
using test_support::DemoPlayerSetup;
using test_support::PumpFor;
using test_support::PumpUntil;

constexpr DWORD kActionMilliseconds = 3000;
// A hotkey handled twice would have sent its second copy by now.
constexpr DWORD kSettleMilliseconds = 150;
// The refresh runs once a second; the margin is for a busy machine.
constexpr DWORD kRefreshMilliseconds = 1500;
constexpr DWORD kPlayerMilliseconds = 10000;
// The message Zelvar asks the shell to send for its tray icon.
constexpr UINT kTrayCallbackMessage = WM_USER + 1024;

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

LoggedMessage PostedCommand(PlayerCommand command) {
  return {Way::kPosted, WM_COMMAND, static_cast<std::int64_t>(command), 0};
}
LoggedMessage SentCommand(PlayerCommand command) {
  return {Way::kSent, WM_COMMAND, static_cast<std::int64_t>(command), 0};
}
LoggedMessage Request(PlayerQuery query) { return {Way::kSent, WM_USER, 0, static_cast<std::int64_t>(query)}; }
LoggedMessage Request(PlayerRequest request, std::int64_t argument) {
  return {Way::kSent, WM_USER, argument, static_cast<std::int64_t>(request)};
}

// The queries Zelvar makes on its own all the time: the 20 ms poll asks for the
// playlist's length and position (and has the list written when the length changes),
// the refresh asks once a second whether the player runs.
bool Polling(const LoggedMessage& message) {
  const LoggedMessage polling[] = {Request(PlayerQuery::kVersion), Request(PlayerRequest::kWritePlaylist, 0),
                                   Request(PlayerQuery::kPlaylistLength), Request(PlayerQuery::kPlaylistPosition)};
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
    ASSERT_TRUE(PumpUntil([&] { return zelvar.PlayerIndicatorChecked() == running; }, kRefreshMilliseconds))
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

  // The work after the first `before` messages, once `expected` messages are in or the
  // time is up, and a moment later, so that a message sent twice shows twice.
  static std::vector<LoggedMessage> WorkSince(std::size_t before, std::size_t expected) {
    PumpUntil([&] { return PlayerWork().size() >= before + expected; }, kActionMilliseconds);
    PumpFor(kSettleMilliseconds);
    std::vector<LoggedMessage> work = PlayerWork();
    work.erase(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(std::min(before, work.size())));
    return work;
  }

  static bool MainWindowShown() { return ::IsWindowVisible(Zelvar().MainWindow()) != FALSE; }
  static bool MiniModePanelShown() { return ::IsWindowVisible(Zelvar().MiniModePanel()) != FALSE; }

  static bool Activate(HWND window) {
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

  static void PostTrayClick() {
    const HWND window = Zelvar().TrayIconWindow();
    for (const LPARAM mouse : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
      ::PostMessageW(window, kTrayCallbackMessage, ZelvarProgram::kTrayIconId, mouse);
    }
  }

  static void SetMainWindowShown(bool shown) {
    if (MainWindowShown() == shown) return;
    ClickTrayIcon(MouseButton::Left);
    ASSERT_TRUE(PumpUntil([shown] { return MainWindowShown() == shown; }, kActionMilliseconds));
  }

  // The rows of the menu that opens, once all `count` are drawn.
  static std::vector<MenuRow> MenuRowsWhenOpen(std::size_t count) {
    std::vector<MenuRow> rows;
    PumpUntil(
        [&] {
          const HWND menu = Zelvar().OpenMenu();
          rows = menu ? ReadMenuRows(menu) : std::vector<MenuRow>{};
          return rows.size() == count;
        },
        kActionMilliseconds);
    return rows;
  }

  static void CloseMenu() {
    for (int attempt = 0; attempt < 3 && zelvar_->OpenMenu(); ++attempt) {
      PressKeys({VK_ESCAPE});
      PumpUntil([] { return !zelvar_->OpenMenu(); }, 500);
    }
  }

  static inline std::unique_ptr<DemoPlayer> player_;
  static inline std::unique_ptr<ZelvarProgram> zelvar_;
  static inline UniqueWindow otherWindow_;
  static inline ULONGLONG lastTrayClick_ = 0;
};

// The tray menu's items: "MainMenu", "MiniMode", "WinAmp started", "About", "Exit".
constexpr std::size_t kTrayMenuRows = 5;
constexpr std::size_t kTrayExit = 4;
// The File menu's: "Start WinAmp", "Close WinAmp", "MiniMode", "Clear HotKeys",
// "Save HotKeys", "Load HotKeys", "WinAmp started", "Close".
constexpr std::size_t kFileMenuRows = 8;
constexpr std::size_t kFileCloseWinAmp = 1;
constexpr std::size_t kFileMiniMode = 2;
constexpr std::size_t kFileWinAmpStarted = 6;

TEST_F(ZelvarE2eTest, WithoutThePlayerOnlyStartCloseActsAndThePlayerShowsStartedWithinASecond) {
  SetPlayerRunning(false);
  ZelvarProgram& zelvar = Zelvar();
  EXPECT_TRUE(ShellHasIcon(zelvar.TrayIconWindow(), ZelvarProgram::kTrayIconId));
  ASSERT_FALSE(MainWindowShown());
  const bool panelShown = MiniModePanelShown();
  EXPECT_FALSE(zelvar.PlayerIndicatorChecked());
  ClickTrayIcon(MouseButton::Right);
  EXPECT_EQ(CheckedMarks(MenuRowsWhenOpen(kTrayMenuRows)), (std::vector<bool>{false, panelShown, false, false, false}))
      << "the tray menu opens on a right click";
  CloseMenu();

  for (const Hotkey& hotkey : kAllButStartClose) Press(hotkey);
  Press(kStartClose);
  ASSERT_TRUE(player_->WaitForWindow(kPlayerMilliseconds)) << kStartClose.name << " starts the player";
  MovePlayerAside();
  // Hotkeys are handled in the order they come: the presses before Alt+W are done.
  EXPECT_FALSE(MainWindowShown()) << kShowMainMenu.name;
  EXPECT_EQ(MiniModePanelShown(), panelShown) << kShowMiniMode.name;

  EXPECT_TRUE(PumpUntil([&] { return zelvar.PlayerIndicatorChecked(); }, kRefreshMilliseconds));
  ClickTrayIcon(MouseButton::Right);
  EXPECT_EQ(CheckedMarks(MenuRowsWhenOpen(kTrayMenuRows)), (std::vector<bool>{false, panelShown, true, false, false}));
  CloseMenu();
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
  PostTrayClick();
  EXPECT_TRUE(PumpUntil([] { return !MainWindowShown(); }, kActionMilliseconds)) << kShowMainMenu.name;
  EXPECT_EQ(MiniModePanelShown(), panelShown) << kShowMiniMode.name;
  // With the window away the hotkeys act again; the player has heard of nothing else.
  Press(kNext);
  EXPECT_EQ(WorkSince(before, 1), std::vector<LoggedMessage>{PostedCommand(PlayerCommand::kNextTrack)});
}

TEST_F(ZelvarE2eTest, EachPlayerHotkeyReachesThePlayerOnceAsItsMessage) {
  SetPlayerRunning(true);
  SetMainWindowShown(false);
  player_->Control(ControlCommand::kStop);
  const HWND window = player_->Window();
  ASSERT_NE(window, nullptr);
  DWORD_PTR shuffle = 0;
  ASSERT_NE(::SendMessageTimeoutW(window, WM_USER, 0, static_cast<LPARAM>(PlayerQuery::kShuffle), SMTO_ABORTIFHUNG, kActionMilliseconds,
                                  &shuffle),
            0)
      << "the player does not answer";

  struct Case {
    Hotkey hotkey;
    std::vector<LoggedMessage> messages;
  };
  const Case cases[] = {
      {kNext, {PostedCommand(PlayerCommand::kNextTrack)}},
      {kPrevious, {PostedCommand(PlayerCommand::kPreviousTrack)}},
      // Stopped: the state is read, then the play step reads it again and plays.
      {kPlayPause, {Request(PlayerQuery::kPlayingState), Request(PlayerQuery::kPlayingState), PostedCommand(PlayerCommand::kPlay)}},
      // Playing: the pause step reads it again and pauses.
      {kPlayPause, {Request(PlayerQuery::kPlayingState), Request(PlayerQuery::kPlayingState), PostedCommand(PlayerCommand::kPause)}},
      // "Stop with FadeOut" is on until the settings say otherwise.
      {kStop, {PostedCommand(PlayerCommand::kFadeOutAndStop)}},
      {kSkipBack, {PostedCommand(PlayerCommand::kBack5Seconds)}},
      {kSkipForward, {PostedCommand(PlayerCommand::kForward5Seconds)}},
      {kRepeatAll, {PostedCommand(PlayerCommand::kToggleRepeat)}},
      {kShuffling, {Request(PlayerQuery::kShuffle), Request(PlayerRequest::kSetShuffle, shuffle == 0 ? 1 : 0)}},
      {kVolumeUp, {SentCommand(PlayerCommand::kVolumeUp)}},
      {kVolumeDown, {SentCommand(PlayerCommand::kVolumeDown)}},
  };
  for (const Case& c : cases) {
    const std::size_t before = PlayerWork().size();
    Press(c.hotkey);
    EXPECT_EQ(WorkSince(before, c.messages.size()), c.messages) << c.hotkey.name;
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

TEST_F(ZelvarE2eTest, TheFileMenuShowsThePlayerStartedAndCloseWinAmpClosesIt) {
  SetPlayerRunning(true);
  SetMainWindowShown(true);
  const bool panelShown = MiniModePanelShown();
  // "File" is the menu bar's first title, at its left end, just above the client area.
  POINT file{12, -::GetSystemMetrics(SM_CYMENU) / 2};
  ::ClientToScreen(Zelvar().MainWindow(), &file);
  ClickAt(file);
  const std::vector<MenuRow> rows = MenuRowsWhenOpen(kFileMenuRows);
  ASSERT_EQ(rows.size(), kFileMenuRows) << "the File menu opens on a click";
  std::vector<bool> marks(kFileMenuRows, false);
  marks[kFileMiniMode] = panelShown;
  marks[kFileWinAmpStarted] = true;
  EXPECT_EQ(CheckedMarks(rows), marks);

  const std::size_t before = PlayerWork().size();
  ClickAt(rows[kFileCloseWinAmp].at);
  EXPECT_TRUE(PumpUntil([] { return player_->Window() == nullptr; }, kPlayerMilliseconds));
  EXPECT_EQ(WorkSince(before, 1), std::vector<LoggedMessage>{PostedCommand(PlayerCommand::kExit)});
  SetMainWindowShown(false);
}

TEST_F(ZelvarE2eTest, ExitFromTheTrayMenuEndsTheProgramAndTakesItsIconAway) {
  ZelvarProgram& zelvar = Zelvar();
  const HWND iconWindow = zelvar.TrayIconWindow();
  ClickTrayIcon(MouseButton::Right);
  const std::vector<MenuRow> rows = MenuRowsWhenOpen(kTrayMenuRows);
  ASSERT_EQ(rows.size(), kTrayMenuRows);
  ClickAt(rows[kTrayExit].at);
  ASSERT_TRUE(zelvar.WaitForEnd(kActionMilliseconds));
  EXPECT_FALSE(ShellHasIcon(iconWindow, ZelvarProgram::kTrayIconId));
  EXPECT_TRUE(TrayIconCentres().empty()) << "the tray still shows an icon";
}

}  // namespace
}  // namespace zelvar::test
