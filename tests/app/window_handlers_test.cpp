#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic_harness.h"

namespace zelvar {
namespace {

struct HandlerCase {
  std::string name;
  bool mainWindowShown;
  bool miniModeShown;
  std::function<void(MainWindowLogic&)> run;
  CallLog expected;
};

TEST(WindowHandlers, ShowAndPutAwayTheWindows) {
  const auto mainMenu = [](MainWindowLogic& logic) { logic.MainMenu1Click(); };
  const auto miniMode = [](MainWindowLogic& logic) { logic.MiniMode1Click(); };
  const auto formClose = [](MainWindowLogic& logic) { logic.FormClose(); };
  const CallLog putAwayByClose{"SaveHotKeys", "MainMenu1:=false", "HideForm3", "HideTaskbarButton"};
  const HandlerCase cases[] = {
      {"MainMenu, shown", true, true, mainMenu,
       {"MainMenu1:=false", "HideForm3", "CommitOptions", "SaveHotKeys"}},
      {"MainMenu, hidden", false, true, mainMenu, {"MainMenu1:=true", "ShowForm3"}},
      {"MiniMode, shown", false, true, miniMode,
       {"HideApplicationForm", "MiniMode2:=false", "MiniMode1:=false", "HideTaskbarButton"}},
      {"MiniMode, hidden", false, false, miniMode,
       {"ShowApplicationForm", "MiniMode2:=true", "MiniMode1:=true", "HideTaskbarButton"}},
      {"close box", true, true, formClose, putAwayByClose},
      // The window is hidden once the close completes, so the check mark must not say shown.
      {"close box, MainMenu unchecked", false, true, formClose, putAwayByClose},
      {"About", false, true, [](MainWindowLogic& logic) { logic.About1Click(); }, {"ShowAbout"}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogicHarness h;
    h.view.checks[CheckItem::MainMenu1] = c.mainWindowShown;
    h.view.checks[CheckItem::MiniMode1] = c.miniModeShown;
    h.view.checks[CheckItem::MiniMode2] = c.miniModeShown;
    c.run(h.logic);
    EXPECT_EQ(h.log, c.expected);
  }
}

TEST(ExitCommand, ClosesThePlayerBeforeWritingBothFilesThenEnds) {
  for (bool closeWinAmp : {true, false}) {
    SCOPED_TRACE(closeWinAmp);
    LogicHarness h;
    h.player.started = true;
    h.logic.CurrentSettings().CloseWinAmp = closeWinAmp;
    h.logic.exitSteps.WriteHotKeyFile = [&] { h.log.push_back("WriteHotKeyFile"); };
    h.logic.exitSteps.WriteSettingsFile = [&] { h.log.push_back("WriteSettingsFile"); };
    h.logic.Exit1Click();
    CallLog expected{"WriteHotKeyFile", "WriteSettingsFile", "EndProgram"};
    if (closeWinAmp) expected.insert(expected.begin(), "Started:=false");
    EXPECT_EQ(h.log, expected);
  }
}

TEST(ExitCommand, EndsEvenWithoutFileSteps) {
  LogicHarness h;
  h.logic.Exit1Click();
  EXPECT_EQ(h.log, CallLog{"EndProgram"});
}

struct StartUpCase {
  bool miniMode;
  bool startWinAmp;
  CallLog afterSteps;
};

TEST(StartUp, RunsTheStepsInOrderThenFollowsTheLoadedSettings) {
  const StartUpCase cases[] = {
      {true, false, {"MiniMode1:=true", "MiniMode2:=true", "HideTaskbarButton"}},
      {false, true,
       {"MinimizeApplicationForm", "MiniMode1:=false", "MiniMode2:=false", "Started:=true",
        "HideTaskbarButton"}},
  };
  for (const StartUpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "MiniMode " << c.miniMode << ", StartWinAmp " << c.startWinAmp);
    LogicHarness h;
    StartupSteps& steps = h.logic.startupSteps;
    const auto logged = [&h](const char* name) { return [&h, name] { h.log.push_back(name); }; };
    steps.PrepareLanguages = logged("PrepareLanguages");
    steps.LoadHotKeysAtStart = logged("LoadHotKeysAtStart");
    steps.BuildLanguageList = logged("BuildLanguageList");
    steps.LoadSettings = [&] {
      h.log.push_back("LoadSettings");
      h.logic.CurrentSettings().MiniMode = c.miniMode;
      h.logic.CurrentSettings().StartWinAmp = c.startWinAmp;
    };
    steps.ShowSettings = logged("ShowSettings");
    steps.ApplyLanguage = logged("ApplyLanguage");
    steps.BuildMiniMode = logged("BuildMiniMode");
    h.logic.StartUp();
    CallLog expected{"PrepareLanguages", "LoadHotKeysAtStart", "BuildLanguageList", "LoadSettings",
                     "ShowSettings", "ApplyLanguage", "BuildMiniMode"};
    expected.insert(expected.end(), c.afterSteps.begin(), c.afterSteps.end());
    EXPECT_EQ(h.log, expected);
  }
}

TEST(StartUp, WithoutStepsTheDefaultSettingsShowTheMiniModePanel) {
  LogicHarness h;
  h.logic.StartUp();
  EXPECT_EQ(h.log, (CallLog{"MiniMode1:=true", "MiniMode2:=true", "HideTaskbarButton"}));
}

}  // namespace
}  // namespace zelvar
