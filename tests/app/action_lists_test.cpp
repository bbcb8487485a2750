/*
 * Tests the used and not-used action lists the options panel moves entries between. The not-used
 * list stays in name order without regard to letter case, whatever is added or taken away. The
 * used list keeps its own order and holds each action once, and used-list names map back to their
 * actions exactly.
 */
#include "app/action_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvar {
namespace {

std::vector<std::string> NamesOf(const std::vector<Action>& actions) {
  std::vector<std::string> names;
  // Compares by the names the panel shows, so a failure reads as the user sees it.
  for (Action action : actions) names.push_back(UsedListName(action));
  return names;
}

// The order the options panel shows, without regard to letter case.
const std::vector<std::string> kAllSorted{
    "<< Skip 5 sec", "Next",    "Play/Pause",    "Previous",           "Repeat All",  "Show MainMenu", "Show MiniMode",
    "Shuffle",       "Skip 5 sec >>", "Start/Close WinAmp", "Stop", "Volume Down", "Volume Up"};

TEST(ActionLists, NotUsedStaysSortedWhateverComesBack) {
  // A default list uses nothing, so all 13 actions are not used.
  EXPECT_EQ(NamesOf(ActionLists().NotUsed()), kAllSorted);
  ActionLists lists({Action::VolumeUp, Action::SkipBack5Sec, Action::Stop, Action::Shuffling});
  lists.Delete(Action::Stop);
  lists.Delete(Action::SkipBack5Sec);
  // Deleting all after single deletes must still give back every action in sorted order.
  lists.DeleteAll();
  EXPECT_EQ(NamesOf(lists.NotUsed()), kAllSorted);
  EXPECT_TRUE(lists.Used().empty());
}

TEST(ActionLists, ButtonsMoveEntriesAndIgnoreOnesNotInTheirList) {
  using Used = std::vector<Action>;
  constexpr Action kNext = Action::Next, kStop = Action::Stop, kPrevious = Action::Previous;
  // Each case holds the used list before, the button pressed and the used list expected; a press
  // on an entry not in the button's list changes nothing.
  const struct {
    std::string name;
    Used before;
    void (*press)(ActionLists&);
    Used after;
  } cases[] = {
      {"Add appends", {kStop}, [](ActionLists& l) { l.Add(kNext); }, {kStop, kNext}},
      {"Add of a used entry", {kStop}, [](ActionLists& l) { l.Add(kStop); }, {kStop}},
      {"Delete", {kStop, kNext, kPrevious}, [](ActionLists& l) { l.Delete(kNext); }, {kStop, kPrevious}},
      {"Delete of an unused entry", {kStop}, [](ActionLists& l) { l.Delete(kNext); }, {kStop}},
      {"Add all keeps the used order and appends the rest sorted", {kStop, kNext},
       [](ActionLists& l) { l.AddAll(); },
       {kStop, kNext, Action::SkipBack5Sec, Action::PlayPause, kPrevious, Action::RepeatAll, Action::ShowMainMenu,
        Action::ShowMiniMode, Action::Shuffling, Action::SkipForward5Sec, Action::StartClosePlayer,
        Action::VolumeDown, Action::VolumeUp}},
      {"Delete all", {kStop, kNext}, [](ActionLists& l) { l.DeleteAll(); }, {}},
      {"Up", {kStop, kNext, kPrevious}, [](ActionLists& l) { l.MoveUp(kPrevious); }, {kStop, kPrevious, kNext}},
      {"Up at the top", {kStop, kNext}, [](ActionLists& l) { l.MoveUp(kStop); }, {kStop, kNext}},
      {"Down", {kStop, kNext, kPrevious}, [](ActionLists& l) { l.MoveDown(kStop); }, {kNext, kStop, kPrevious}},
      {"Down at the bottom", {kStop, kNext}, [](ActionLists& l) { l.MoveDown(kNext); }, {kStop, kNext}},
      {"Up of an unused entry", {kStop}, [](ActionLists& l) { l.MoveUp(kNext); }, {kStop}},
  };
  for (const auto& c : cases) {
    ActionLists lists(c.before);
    c.press(lists);
    // Equal lists: the same used order, and the rest not used in sorted order.
    EXPECT_EQ(lists, ActionLists(c.after)) << c.name;
  }
}

TEST(ActionLists, AnActionGivenTwiceIsUsedOnce) {
  const ActionLists lists({Action::Next, Action::Stop, Action::Next});
  EXPECT_EQ(lists.Used(), (std::vector<Action>{Action::Next, Action::Stop}));
  // 13 actions, 2 used once each, leaves 11 not used.
  EXPECT_EQ(lists.NotUsed().size(), 11u);
}

TEST(UsedListNames, MatchExactlyAndNameEveryAction) {
  for (const ActionRow& row : ActionTable()) {
    EXPECT_EQ(ActionOfUsedListName(UsedListName(row.action)), row.action);
  }
  // The list name of Shuffling is "Shuffle", so its action name is refused. Letter case, a
  // trailing space, the empty text and a stray byte are refused too.
  for (std::string_view text : {"Shuffling", "next", "Next ", "", "Stop\x81"}) {
    EXPECT_EQ(ActionOfUsedListName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace zelvar
