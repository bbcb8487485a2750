/*
 * Tests OptionsLogic through a harness whose recording view logs every control call. Loading keeps
 * the file's lines and fills the settings, the balloon-time spinner and the action lists. Showing
 * sets each control from the settings in a fixed order. A menu item changes its setting and line
 * at once, except StartClosePlayer, while a check box changes only the view until Commit. Cancel
 * puts the controls back from the settings but keeps the spinner and the lists. InLines reads the
 * lines back as the next start would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/action_lists.h"
#include "options_harness.h"

namespace zelvar {
namespace {

using Lines = std::vector<std::string>;

// The lines keep the file verbatim, the "# mine" comment included. The Language value passes
// through the given function, which here always answers "English". BalloonHintsTimer feeds the
// spinner, not the settings, so only FadeOut and Language differ from the defaults.
TEST(LoadSettings, TheFileBecomesTheLinesTheSettingsTheSpinnerAndTheLists) {
  OptionsHarness h;
  const Lines file{"# mine", "FadeOut=False", "BalloonHintsTimer=37", "Language=Deutsch", "UsedKeys", "Stop", "Next", "End;"};
  h.logic.LoadSettings(file, [](const std::string&) { return std::string("English"); });
  EXPECT_EQ(h.logic.SettingsLines(), file);
  Settings expected = DefaultSettings();
  expected.FadeOut = false;
  expected.Language = "English";
  EXPECT_EQ(h.settings, expected);
  EXPECT_EQ(h.logic.Lists(), ActionLists({Action::Stop, Action::Next}));
  ASSERT_EQ(h.log.size(), 3u);
  EXPECT_EQ(h.log[0], "BalloonTime:=37");
  EXPECT_EQ(h.log[1], "Used:[Stop][Next]");
  // Only the start is checked, enough to show the remaining actions follow in their own order.
  EXPECT_TRUE(h.log[2].starts_with("NotUsed:[<< Skip 5 sec][Play/Pause]")) << h.log[2];
}

// The order is part of the contract. Each option logs its check then its menu item, except
// ClosePlayerAtExit, whose menu item comes after BalloonHints. EnableBalloonTime follows the
// flags, then come the language, the position and both swatches.
TEST(ShowSettings, SetsEveryControlFromTheSettingsInItsOrder) {
  OptionsHarness h({"StartCloseWinAmp=True", "StartWinAmp=False", "CloseWinAmp=True", "BalloonHints=False",
                    "FadeOut=True", "MiniMode=False", "Language=Deutsch", "MiniMode.Pozition=RightButton",
                    "MiniMode.TextColor=clBtnFace", "MiniMode.Color=$0080FF00"});
  h.logic.ShowSettings();
  EXPECT_EQ(h.log, (CallLog{
                       "Check(StartClosePlayer):=true",
                       "Menu(StartClosePlayer):=true",
                       "Check(StartPlayerAtStart):=false",
                       "Menu(StartPlayerAtStart):=false",
                       "Check(ClosePlayerAtExit):=true",
                       "Check(BalloonHints):=false",
                       "Menu(BalloonHints):=false",
                       "Menu(ClosePlayerAtExit):=true",
                       "Check(FadeOut):=true",
                       "Menu(FadeOut):=true",
                       "Check(ShowMiniModeAtStart):=false",
                       "Menu(ShowMiniModeAtStart):=false",
                       "EnableBalloonTime:=false",
                       "ShowLanguage:Deutsch",
                       "Radio:=RightButton",
                       "PositionMenu(LeftTop):=false",
                       "PositionMenu(LeftButton):=false",
                       "PositionMenu(RightTop):=false",
                       "PositionMenu(RightButton):=true",
                       "PositionMenu(Center):=false",
                       "Swatch(Text):=clBtnFace",
                       "Swatch(Background):=$0080FF00",
                   }));
}

// The position and colours may also come from the MiniMode panel, not only the file.
TEST(ShowSettings, APositionOfNoKeywordChecksNothingAndAColourOfNoColourShowsTheDefault) {
  // These settings are set directly, not through a file. "leftTop" differs in case from the
  // LeftTop keyword, so no radio or position menu call runs. The radio stays at LeftTop, where the
  // constructor's showing of the defaults put it. "junk" and the empty colour show the swatches'
  // defaults, clLime and clBlack.
  OptionsHarness h;
  h.settings.MiniModePosition = "leftTop";
  h.settings.MiniModeTextColor = "junk";
  h.settings.MiniModeColor = "";
  h.logic.ShowSettings();
  for (const std::string& entry : h.log) {
    EXPECT_FALSE(entry.starts_with("Radio") || entry.starts_with("PositionMenu")) << entry;
  }
  EXPECT_EQ(h.view.radio, PanelPosition::LeftTop);
  EXPECT_EQ(h.log.end()[-2], "Swatch(Text):=clLime");
  EXPECT_EQ(h.log.end()[-1], "Swatch(Background):=clBlack");
}

// Pairs an option with its bool member of Settings, so one loop can read and compare the setting
// for any option. StartClosePlayer is left out of the table below because its menu item waits for
// the commit.
struct FlagOption {
  Option option;
  bool Settings::*setting;
};

const FlagOption kMenuOptions[] = {
    {Option::StartPlayerAtStart, &Settings::StartPlayerAtStart},
    {Option::ClosePlayerAtExit, &Settings::ClosePlayerAtExit},
    {Option::FadeOut, &Settings::FadeOut},
    {Option::BalloonHints, &Settings::BalloonHints},
    {Option::ShowMiniModeAtStart, &Settings::ShowMiniModeAtStart},
};

// Each option is chosen twice on one harness, flipping on and back off. Every time, the menu item
// comes first, then the check, with EnableBalloonTime added for BalloonHints. The lines read back
// equal to the settings at once.
TEST(OptionMenu, FlipsItsCheckItemTheSettingAndItsLineAtOnce) {
  for (const auto& [option, setting] : kMenuOptions) {
    SCOPED_TRACE(NameOf(option));
    OptionsHarness h;
    for (int choice = 0; choice < 2; ++choice) {
      const bool before = h.settings.*setting;
      const std::string state = before ? "false" : "true";
      h.log.clear();
      h.logic.OptionMenuChosen(option);
      CallLog expected{"Menu(" + NameOf(option) + "):=" + state, "Check(" + NameOf(option) + "):=" + state};
      if (option == Option::BalloonHints) expected.push_back("EnableBalloonTime:=" + state);
      EXPECT_EQ(h.log, expected);
      EXPECT_EQ(h.settings.*setting, !before);
      EXPECT_EQ(h.InLines().settings, h.settings);
    }
  }
}

// Here the check is logged before the menu item, the reverse of the other options. Both the
// setting and the lines wait for Commit.
TEST(OptionMenu, UseStartCloseFlipsOnlyTheControlsUntilTheCommit) {
  OptionsHarness h;
  const Lines lines = h.logic.SettingsLines();
  h.logic.OptionMenuChosen(Option::StartClosePlayer);
  EXPECT_EQ(h.log, (CallLog{"Check(StartClosePlayer):=true", "Menu(StartClosePlayer):=true"}));
  EXPECT_FALSE(h.settings.StartClosePlayer);
  EXPECT_EQ(h.logic.SettingsLines(), lines);
  h.logic.Commit();
  EXPECT_TRUE(h.settings.StartClosePlayer);
  EXPECT_TRUE(h.InLines().settings.StartClosePlayer);
}

// ClickCheck flips the view's check first, as a real click would. Only the matching menu item, and
// the spinner's state for BalloonHints, may follow.
TEST(OptionCheck, FlipsOnlyItsMenuItemAndTheSpinnersState) {
  for (const Option option : {Option::StartPlayerAtStart, Option::ClosePlayerAtExit, Option::FadeOut,
                              Option::StartClosePlayer, Option::BalloonHints, Option::ShowMiniModeAtStart}) {
    SCOPED_TRACE(NameOf(option));
    OptionsHarness h;
    const Settings settings = h.settings;
    const Lines lines = h.logic.SettingsLines();
    const std::string state = h.view.OptionChecked(option) ? "false" : "true";
    h.ClickCheck(option);
    CallLog expected{"Menu(" + NameOf(option) + "):=" + state};
    if (option == Option::BalloonHints) expected.push_back("EnableBalloonTime:=" + state);
    EXPECT_EQ(h.log, expected);
    EXPECT_EQ(h.settings, settings);
    EXPECT_EQ(h.logic.SettingsLines(), lines);
  }
}

// The setup changes two checks, the spinner, the radio and the lists, and sets Language directly.
// Every path must then take the checks and the radio into the settings, and the spinner and used
// list into the lines. The Ok buttons first slide their panel in; all three then run
// LanguageCommitted before BuildMiniMode.
TEST(Commit, OkAndPuttingTheWindowAwayCommitAndRunTheSameSteps) {
  const struct {
    std::string name;
    void (*press)(OptionsLogic&);
    CallLog log;
  } cases[] = {
      {"basic Ok", [](OptionsLogic& l) { l.OkClicked(OptionsPanel::Basic); },
       {"SlideIn(Basic)", "LanguageCommitted", "BuildMiniMode"}},
      {"MiniMode Ok", [](OptionsLogic& l) { l.OkClicked(OptionsPanel::MiniMode); },
       {"SlideIn(MiniMode)", "LanguageCommitted", "BuildMiniMode"}},
      {"window put away", [](OptionsLogic& l) { l.Commit(); }, {"LanguageCommitted", "BuildMiniMode"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsHarness h;
    h.ClickCheck(Option::FadeOut);
    h.ClickCheck(Option::StartPlayerAtStart);
    h.view.balloonTime = 37;
    h.view.radio = PanelPosition::RightTop;
    h.view.selected[ActionListBox::NotUsed] = 0;
    h.logic.AddClicked();
    h.settings.Language = "English";  // as a choice in the language list leaves it
    h.log.clear();

    c.press(h.logic);
    EXPECT_EQ(h.log, c.log);
    Settings expected = DefaultSettings();
    expected.FadeOut = false;
    expected.StartPlayerAtStart = true;
    expected.MiniModePosition = "RightTop";
    expected.Language = "English";
    EXPECT_EQ(h.settings, expected);
    // Compares the settings, the spinner value and the used list as the next start would read
    // them.
    EXPECT_EQ(h.InLines(), (SettingsFileValues{expected, 37, {Action::SkipBack5Sec}}));
  }
}

// The commit writes the swatch's colour, not the text that was read.
TEST(Commit, ColoursAreWrittenByNameWhereTheyHaveOne) {
  // A colour read in any spelling, such as an upper-case name, a decimal number or $-hex, is
  // written by name when it has one. A colour with no name stays in hex, and "junk" falls back to
  // clLime.
  const struct {
    std::string read;
    std::string written;
  } cases[] = {
      {"CLLIME", "clLime"},
      {"65280", "clLime"},
      {"clBtnFace", "clBtnFace"},
      {"$0080FF00", "$0080FF00"},
      {"junk", "clLime"},
  };
  for (const auto& c : cases) {
    OptionsHarness h({"MiniMode.TextColor=" + c.read});
    h.logic.Commit();
    EXPECT_EQ(h.settings.MiniModeTextColor, c.written);
    // The single loaded line stays first and is rewritten in place.
    EXPECT_EQ(h.logic.SettingsLines().front(), "MiniMode.TextColor=" + c.written);
  }
}

// Cancel first restores the language, then slides the panel in, then sets each control back from
// the unchanged settings. FadeOut and BalloonHints come back on, the radio returns to LeftTop, and
// the text swatch returns to 0x0000FF00. The spinner keeps 37 and the lists keep what Add all
// gave.
TEST(Cancel, PutsTheControlsBackButNotTheSpinnerValueOrTheLists) {
  for (const OptionsPanel panel : {OptionsPanel::Basic, OptionsPanel::MiniMode}) {
    OptionsHarness h;
    const Settings settings = h.settings;
    const Lines lines = h.logic.SettingsLines();
    h.ClickCheck(Option::FadeOut);
    h.ClickCheck(Option::BalloonHints);
    h.view.balloonTime = 37;
    h.view.radio = PanelPosition::RightTop;
    h.logic.PositionRadioClicked(PanelPosition::RightTop);
    h.view.chosenColour = 0x00123456;
    h.logic.ColourButtonClicked(PanelColour::Text);
    h.logic.AddAllClicked();
    const ActionLists lists = h.logic.Lists();
    h.log.clear();

    h.logic.CancelClicked(panel);
    ASSERT_GE(h.log.size(), 2u);
    EXPECT_EQ(h.log[0], "RestoreLanguage");
    EXPECT_EQ(h.log[1], panel == OptionsPanel::Basic ? "SlideIn(Basic)" : "SlideIn(MiniMode)");
    EXPECT_TRUE(h.view.checks[Option::FadeOut]);
    EXPECT_TRUE(h.view.menus[Option::FadeOut]);
    EXPECT_TRUE(h.view.menus[Option::BalloonHints]);
    // The position of this call in the log is not fixed, so it is searched for.
    EXPECT_NE(std::ranges::find(h.log, "EnableBalloonTime:=true"), h.log.end());
    EXPECT_EQ(h.view.radio, PanelPosition::LeftTop);
    EXPECT_TRUE(h.view.positionMenus[PanelPosition::LeftTop]);
    EXPECT_FALSE(h.view.positionMenus[PanelPosition::RightTop]);
    EXPECT_EQ(h.view.swatches[PanelColour::Text], 0x0000FF00u);
    EXPECT_EQ(h.view.balloonTime, 37);
    EXPECT_EQ(h.logic.Lists(), lists);
    EXPECT_EQ(h.settings, settings);
    EXPECT_EQ(h.logic.SettingsLines(), lines);
  }
}

// The menu item already wrote the setting, so Cancel restores the controls to the changed value
// and FadeOut stays off.
TEST(Cancel, KeepsWhatAMenuItemChanged) {
  OptionsHarness h;
  h.logic.OptionMenuChosen(Option::FadeOut);
  h.logic.CancelClicked(OptionsPanel::Basic);
  EXPECT_FALSE(h.view.checks[Option::FadeOut]);
  EXPECT_FALSE(h.view.menus[Option::FadeOut]);
  EXPECT_FALSE(h.InLines().settings.FadeOut);
}

}  // namespace
}  // namespace zelvar
