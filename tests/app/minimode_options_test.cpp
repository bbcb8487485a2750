// The MiniMode options panel: its lists, position radio buttons and Position menu, and
// its colours.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/action_lists.h"
#include "options_harness.h"

namespace zelvar {
namespace {

using Lines = std::vector<std::string>;

// Goes through view.SelectedEntry rather than the raw selected map, so what counts as selected is
// whatever that method makes of the index. It then looks the index up in the view's entries for
// that list and turns the action into its display name.
std::optional<std::string> SelectedName(const OptionsHarness& h, ActionListBox list) {
  const std::optional<int> at = h.view.SelectedEntry(list);
  if (!at) return std::nullopt;
  return UsedListName(h.view.entries.at(list).at(*at));
}

// Every case starts from the same file, in which Used holds Stop, Next and Previous. It sets both
// lists' selections and presses one button. It then checks the resulting lists and which name
// stays selected in each list. For example, Add with Not used index 1 moves "Play/Pause" to the
// end of Used. Used keeps Stop at index 0 selected, and Not used is left with no selection.
TEST(ActionListButtons, MoveTheSelectedEntryAndKeepSelectedWhatStaysInItsList) {
  using Used = std::vector<Action>;
  using Name = std::optional<std::string>;
  // usedSelected and notUsedSelected are the view's selections before the press, and press is the
  // handler as a member pointer. used is the Used list expected afterwards. The two selection
  // names are what should stay selected after the press, with nullopt meaning none.
  const struct {
    std::string name;
    std::optional<int> usedSelected;
    std::optional<int> notUsedSelected;
    void (OptionsLogic::*press)();
    Used used;
    Name usedSelection;
    Name notUsedSelection;
  } cases[] = {
      // "Not used" starts "<< Skip 5 sec", "Play/Pause", "Repeat All", …; "Used" is Stop, Next, Previous.
      {"Add", 0, 1, &OptionsLogic::AddClicked, {Action::Stop, Action::Next, Action::Previous, Action::PlayPause},
       "Stop", std::nullopt},
      {"Delete", 1, 2, &OptionsLogic::DeleteClicked, {Action::Stop, Action::Previous}, std::nullopt, "Repeat All"},
      {"Up", 2, std::nullopt, &OptionsLogic::UpClicked, {Action::Stop, Action::Previous, Action::Next}, "Previous",
       std::nullopt},
      {"Down", 0, std::nullopt, &OptionsLogic::DownClicked, {Action::Next, Action::Stop, Action::Previous}, "Stop",
       std::nullopt},
      {"Up at the top", 0, std::nullopt, &OptionsLogic::UpClicked, {Action::Stop, Action::Next, Action::Previous},
       "Stop", std::nullopt},
      {"Down at the bottom", 2, std::nullopt, &OptionsLogic::DownClicked,
       {Action::Stop, Action::Next, Action::Previous}, "Previous", std::nullopt},
      {"Delete all", 1, 0, &OptionsLogic::DeleteAllClicked, {}, std::nullopt, "<< Skip 5 sec"},
      {"Add all", 1, 0, &OptionsLogic::AddAllClicked,
       {Action::Stop, Action::Next, Action::Previous, Action::SkipBack5Sec, Action::PlayPause, Action::RepeatAll,
        Action::ShowMainMenu, Action::ShowMiniMode, Action::Shuffling, Action::SkipForward5Sec,
        Action::StartClosePlayer, Action::VolumeDown, Action::VolumeUp},
       "Next", std::nullopt},
  };
  // A fresh harness per case, so no press sees lists or selections an earlier case left behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The UsedKeys block lists the used actions one per line and is closed by "End;".
    OptionsHarness h({"UsedKeys", "Stop", "Next", "Previous", "End;"});
    // Selections are written straight into the recording view, where a user's click would leave
    // them, before the handler reads them.
    h.view.selected[ActionListBox::Used] = c.usedSelected;
    h.view.selected[ActionListBox::NotUsed] = c.notUsedSelected;
    (h.logic.*c.press)();
    // Beyond the model, the view's list boxes must show exactly the model's two lists, so each
    // press refills both.
    EXPECT_EQ(h.logic.Lists(), ActionLists(c.used));
    EXPECT_EQ(h.view.entries[ActionListBox::Used], h.logic.Lists().Used());
    EXPECT_EQ(h.view.entries[ActionListBox::NotUsed], h.logic.Lists().NotUsed());
    // In "Up at the top" and "Down at the bottom" the order does not change and the same entry
    // stays selected.
    EXPECT_EQ(SelectedName(h, ActionListBox::Used), c.usedSelection);
    EXPECT_EQ(SelectedName(h, ActionListBox::NotUsed), c.notUsedSelection);
  }
}

// With only Stop and Next used, Not used holds 11 of the 13 actions, so index 11 is one past its
// end. No Used selection is set at all. Every button must then leave the view uncalled and the
// lists as loaded.
TEST(ActionListButtons, WithoutASelectedEntryTheyDoNothing) {
  for (void (OptionsLogic::*press)() :
       {&OptionsLogic::AddClicked, &OptionsLogic::DeleteClicked, &OptionsLogic::UpClicked, &OptionsLogic::DownClicked}) {
    OptionsHarness h({"UsedKeys", "Stop", "Next", "End;"});
    // A selection past the end, as a list the program has just refilled might report.
    h.view.selected[ActionListBox::NotUsed] = 11;
    (h.logic.*press)();
    // An empty log means not even a refill of the list boxes ran.
    EXPECT_EQ(h.log, CallLog{});
    EXPECT_EQ(h.logic.Lists(), ActionLists({Action::Stop, Action::Next}));
  }
}

// With the default lines, adding Not used entry 0 leaves the lines untouched. After Commit,
// reading them back gives "<< Skip 5 sec" as the only used action, so the default lines carry an
// empty Used list.
TEST(ActionListButtons, TheListsReachTheLinesOnlyAtTheCommit) {
  OptionsHarness h;
  h.view.selected[ActionListBox::NotUsed] = 0;
  h.logic.AddClicked();
  EXPECT_EQ(h.logic.SettingsLines(), DefaultSettingsLines());
  h.logic.Commit();
  EXPECT_EQ(h.InLines().used, std::vector<Action>{Action::SkipBack5Sec});
}

// For each position i, a radio click logs one PositionMenu call per position, in order, with true
// only for i. The setting is left at the file's value. Choosing the menu item logs the same, then
// sets the radio and places the panel. It takes the keyword into the settings but not yet into the
// lines.
TEST(Position, ARadioButtonChecksOnlyItsMenuItemAndAMenuItemAlsoTakesTheSettingAndMovesThePanel) {
  for (int i = 0; i < kPanelPositionCount; ++i) {
    const auto position = PanelPosition(i);
    const std::string keyword(KeywordOf(position));
    SCOPED_TRACE(keyword);
    CallLog menus;
    for (int j = 0; j < kPanelPositionCount; ++j) {
      menus.push_back("PositionMenu(" + NameOf(PanelPosition(j)) + "):=" + (i == j ? "true" : "false"));
    }

    OptionsHarness h({"MiniMode.Pozition=Elsewhere"});
    // The radio is set before the handler runs, as the click itself would have selected it.
    h.view.radio = position;
    h.logic.PositionRadioClicked(position);
    EXPECT_EQ(h.log, menus);
    EXPECT_EQ(h.settings.MiniModePosition, "Elsewhere");

    OptionsHarness m({"MiniMode.Pozition=Elsewhere"});
    m.logic.PositionMenuChosen(position);
    CallLog expected = menus;
    expected.push_back("Radio:=" + keyword);
    expected.push_back("PlaceMiniMode");
    EXPECT_EQ(m.log, expected);
    EXPECT_EQ(m.settings.MiniModePosition, keyword);
    // The line follows at the commit.
    EXPECT_EQ(m.logic.SettingsLines(), Lines{"MiniMode.Pozition=Elsewhere"});
  }
}

// The radio button is selected as if clicked, so its click handler checks the menu item;
// the panel is not moved again, and the lines wait for the commit.
TEST(Position, ADragLeavesItsPlaceAndCornerInTheSettingsAndShowsTheCorner) {
  // topLeft is the point handed to PanelDragged, and left and top are the decimal strings expected
  // in the settings. The point and the corner are chosen independently, and the -300 case shows
  // the sign is kept.
  const struct {
    ScreenPoint topLeft;
    PanelPosition position;
    std::string left;
    std::string top;
  } cases[] = {
      {{0, 0}, PanelPosition::LeftTop, "0", "0"},
      {{1120, 628}, PanelPosition::RightBottom, "1120", "628"},
      {{-300, 41}, PanelPosition::Center, "-300", "41"},
  };
  for (const auto& c : cases) {
    const std::string keyword(KeywordOf(c.position));
    SCOPED_TRACE(keyword);
    OptionsHarness h;
    // Taken before the drag, to show the drag itself does not touch the lines.
    const std::vector<std::string> lines = h.logic.SettingsLines();
    h.logic.PanelDragged(c.topLeft, c.position);

    CallLog expected{"Radio:=" + keyword};
    for (int j = 0; j < kPanelPositionCount; ++j) {
      expected.push_back("PositionMenu(" + NameOf(PanelPosition(j)) + "):=" +
                         (PanelPosition(j) == c.position ? "true" : "false"));
    }
    EXPECT_EQ(h.log, expected);
    EXPECT_EQ(h.settings.MiniModeLeft, c.left);
    EXPECT_EQ(h.settings.MiniModeTop, c.top);
    EXPECT_EQ(h.settings.MiniModePosition, keyword);
    EXPECT_EQ(h.logic.SettingsLines(), lines);

    // After Commit, reading the lines back gives the same place and corner the drag put in the
    // settings.
    h.logic.Commit();
    EXPECT_EQ(h.InLines().settings.MiniModeLeft, c.left);
    EXPECT_EQ(h.InLines().settings.MiniModeTop, c.top);
    EXPECT_EQ(h.InLines().settings.MiniModePosition, keyword);
  }
}

// The dialog opens on the swatch's current colour: clLime for text and clBlack for the background
// by default. A choice repaints the swatch, and a cancel logs only the dialog. The menu item also
// writes the setting and recolours the panel, even when cancelled. A chosen 0x8000000F is shown
// and stored as clBtnFace.
TEST(Colours, TheButtonChangesTheSwatchAndTheMenuItemAlsoTheSettingAndThePanel) {
  const struct {
    std::string name;
    PanelColour swatch;
    bool fromMenu;
    std::optional<Colour> chosen;
    CallLog log;
    Settings settings;
  } cases[] = {
      {"text button", PanelColour::Text, false, 0x0080FF00,
       {"ChooseColour(clLime)", "Swatch(Text):=$0080FF00"}, DefaultSettings()},
      {"text button cancelled", PanelColour::Text, false, std::nullopt, {"ChooseColour(clLime)"}, DefaultSettings()},
      {"text menu item", PanelColour::Text, true, 0x0080FF00,
       {"ChooseColour(clLime)", "Swatch(Text):=$0080FF00", "RecolourMiniMode"},
       [] {
         Settings s = DefaultSettings();
         s.MiniModeTextColor = "$0080FF00";
         return s;
       }()},
      {"background menu item", PanelColour::Background, true, 0x8000000F,
       {"ChooseColour(clBlack)", "Swatch(Background):=clBtnFace", "RecolourMiniMode"},
       [] {
         Settings s = DefaultSettings();
         s.MiniModeColor = "clBtnFace";
         return s;
       }()},
      {"background menu item cancelled", PanelColour::Background, true, std::nullopt,
       {"ChooseColour(clBlack)", "RecolourMiniMode"}, DefaultSettings()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsHarness h;
    // The recording view's colour dialog returns this value; nullopt acts as Cancel.
    h.view.chosenColour = c.chosen;
    if (c.fromMenu) {
      h.logic.ColourMenuChosen(c.swatch);
    } else {
      h.logic.ColourButtonClicked(c.swatch);
    }
    EXPECT_EQ(h.log, c.log);
    EXPECT_EQ(h.settings, c.settings);
    // Neither path reaches the lines; a colour waits for the commit.
    EXPECT_EQ(h.logic.SettingsLines(), DefaultSettingsLines());
  }
}

// The menu item takes the swatch as it stands, also a colour the button chose before.
TEST(Colours, ACancelledMenuChoiceTakesTheSwatchAsItStands) {
  OptionsHarness h;
  h.view.chosenColour = 0x00123456;
  h.logic.ColourButtonClicked(PanelColour::Text);
  // The menu's dialog is now cancelled, and clearing the log keeps only the menu's calls.
  h.view.chosenColour.reset();
  h.log.clear();
  h.logic.ColourMenuChosen(PanelColour::Text);
  // The dialog opens on the colour the button chose, and the cancelled menu choice stores that
  // same colour.
  EXPECT_EQ(h.log, (CallLog{"ChooseColour($00123456)", "RecolourMiniMode"}));
  EXPECT_EQ(h.settings.MiniModeTextColor, "$00123456");
}

}  // namespace
}  // namespace zelvar
