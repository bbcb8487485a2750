/*
 * Drives MainWindowLogic through LogicHarness, whose view, player and step hooks all log into one
 * CallLog. Each test compares the ordered calls made by toggling the main window and mini mode,
 * the close box, About, exit and start-up. Check marks set on the view stand for which windows are
 * shown before the action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic_harness.h"

namespace zelvar {
namespace {

// One handler case: the check marks to preset, the action to run on the logic, and the calls it
// must log.
struct HandlerCase {
  std::string name;
  bool mainWindowShown;
  bool miniModeShown;
  std::function<void(MainWindowLogic&)> run;
  CallLog expected;
};

TEST(WindowHandlers, ShowAndPutAwayTheWindows) {
  const auto mainMenu = [](MainWindowLogic& logic) { logic.ToggleMainWindow(); };
  const auto miniMode = [](MainWindowLogic& logic) { logic.ToggleMiniMode(); };
  const auto closeBox = [](MainWindowLogic& logic) { logic.CloseBoxUsed(); };
  // Both close-box cases expect this same log, so closing saves the hotkeys and hides the window
  // whether or not the TrayMainWindow mark said it was shown.
  const CallLog putAwayByClose{"SaveHotKeys", "TrayMainWindow:=false", "HideMainWindow", "HideTaskbarButton"};
  const HandlerCase cases[] = {
      {"MainMenu, shown", true, true, mainMenu,
       {"TrayMainWindow:=false", "HideMainWindow", "CommitOptions", "SaveHotKeys"}},
      {"MainMenu, hidden", false, true, mainMenu, {"TrayMainWindow:=true", "ShowMainWindow"}},
      {"MiniMode, shown", false, true, miniMode,
       {"HideMiniModePanel", "FileMiniMode:=false", "TrayMiniMode:=false", "HideTaskbarButton"}},
      {"MiniMode, hidden", false, false, miniMode,
       {"ShowMiniModePanel", "FileMiniMode:=true", "TrayMiniMode:=true", "HideTaskbarButton"}},
      {"close box", true, true, closeBox, putAwayByClose},
      // The window is hidden once the close completes, so the check mark must not say shown.
      {"close box, MainMenu unchecked", false, true, closeBox, putAwayByClose},
      {"About", false, true, [](MainWindowLogic& logic) { logic.OpenAbout(); }, {"ShowAbout"}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogicHarness h;
    // The two mini-mode marks are set together so no case starts with the tray and file menus
    // disagreeing.
    h.view.checks[CheckItem::TrayMainWindow] = c.mainWindowShown;
    h.view.checks[CheckItem::TrayMiniMode] = c.miniModeShown;
    h.view.checks[CheckItem::FileMiniMode] = c.miniModeShown;
    c.run(h.logic);
    EXPECT_EQ(h.log, c.expected);
  }
}

TEST(ExitCommand, ClosesThePlayerBeforeWritingBothFilesThenEnds) {
  for (bool closePlayer : {true, false}) {
    SCOPED_TRACE(closePlayer);
    LogicHarness h;
    h.player.started = true;
    h.logic.CurrentSettings().ClosePlayerAtExit = closePlayer;
    // The file steps are replaced by loggers, so the order shows the hotkey file written before
    // the settings file.
    h.logic.exitSteps.WriteHotkeyFile = [&] { h.log.push_back("WriteHotKeyFile"); };
    h.logic.exitSteps.WriteSettingsFile = [&] { h.log.push_back("WriteSettingsFile"); };
    h.logic.ExitProgram();
    CallLog expected{"WriteHotKeyFile", "WriteSettingsFile", "EndProgram"};
    // With ClosePlayerAtExit, the started player is stopped before either file is written. This
    // relies on player.started being true beforehand.
    if (closePlayer) expected.insert(expected.begin(), "Started:=false");
    EXPECT_EQ(h.log, expected);
  }
}

// With no file steps set, ExitProgram skips them and still ends the program.
TEST(ExitCommand, EndsEvenWithoutFileSteps) {
  LogicHarness h;
  h.logic.ExitProgram();
  EXPECT_EQ(h.log, CallLog{"EndProgram"});
}

struct StartUpCase {
  bool miniMode;
  bool startPlayer;
  CallLog afterSteps;
};

TEST(StartUp, RunsTheStepsInOrderThenFollowsTheLoadedSettings) {
  const StartUpCase cases[] = {
      {true, false, {"TrayMiniMode:=true", "FileMiniMode:=true", "HideTaskbarButton"}},
      {false, true,
       {"MinimizeMiniModePanel", "TrayMiniMode:=false", "FileMiniMode:=false", "Started:=true",
        "HideTaskbarButton"}},
  };
  for (const StartUpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "MiniMode " << c.miniMode << ", StartWinAmp " << c.startPlayer);
    LogicHarness h;
    StartupSteps& steps = h.logic.startupSteps;
    // Builds a step that only appends its own name. The harness is captured by reference so every
    // step writes to the same log.
    const auto logged = [&h](const char* name) { return [&h, name] { h.log.push_back(name); }; };
    steps.PrepareLanguages = logged("PrepareLanguages");
    steps.LoadHotkeysAtStart = logged("LoadHotKeysAtStart");
    steps.BuildLanguageList = logged("BuildLanguageList");
    // Loading sets the two settings that the steps after it act on, so the tail of the log depends
    // on what this step loaded.
    steps.LoadSettings = [&] {
      h.log.push_back("LoadSettings");
      h.logic.CurrentSettings().ShowMiniModeAtStart = c.miniMode;
      h.logic.CurrentSettings().StartPlayerAtStart = c.startPlayer;
    };
    steps.ShowSettings = logged("ShowSettings");
    steps.ApplyLanguage = logged("ApplyLanguage");
    steps.BuildMiniMode = logged("BuildMiniMode");
    h.logic.StartUp();
    CallLog expected{"PrepareLanguages", "LoadHotKeysAtStart", "BuildLanguageList", "LoadSettings",
                     "ShowSettings", "ApplyLanguage", "BuildMiniMode"};
    // After BuildMiniMode the log either shows the mini-mode panel, or minimises it and starts the
    // player; both end by hiding the taskbar button.
    expected.insert(expected.end(), c.afterSteps.begin(), c.afterSteps.end());
    EXPECT_EQ(h.log, expected);
  }
}

// With no steps set, the default settings show the mini-mode panel and do not start the player.
TEST(StartUp, WithoutStepsTheDefaultSettingsShowTheMiniModePanel) {
  LogicHarness h;
  h.logic.StartUp();
  EXPECT_EQ(h.log, (CallLog{"TrayMiniMode:=true", "FileMiniMode:=true", "HideTaskbarButton"}));
}

}  // namespace
}  // namespace zelvar
