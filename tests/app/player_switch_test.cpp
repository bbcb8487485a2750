/*
 * Checks how MainWindowLogic starts and closes the player from the hotkey, the menu items and the
 * check box, through LogicHarness, whose log keeps the player writes and the check-mark writes in
 * call order. The hotkey and the menu item consult the StartClosePlayer option; the check box does
 * not. Each of these clicks is guarded until RefreshPlayerIndicator copies the player's state into
 * the three controls. The file-menu start and close show a message in the harness's texts when
 * there is nothing to do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "logic_harness.h"

namespace zelvar {
namespace {

// A full switch writes the file-menu mark first, then the player, then the tray mark, then the
// check box; the tests compare this exact order.
const CallLog kSwitchOn{"FilePlayerRunning:=true", "Started:=true", "TrayPlayerRunning:=true",
                        "PlayerRunningCheck:=true"};
const CallLog kSwitchOff{"FilePlayerRunning:=false", "Started:=false", "TrayPlayerRunning:=false",
                         "PlayerRunningCheck:=false"};

struct StartCloseCase {
  bool startClose;
  bool running;
  CallLog expected;
};

// With the option off, the hotkey only sets Started:=true, whether or not the player runs. With it
// on, the hotkey toggles: a stopped player gets kSwitchOn and a running one gets kSwitchOff.
TEST(StartCloseRule, TheOptionDecidesWhetherTheHotkeyAlsoCloses) {
  const StartCloseCase cases[] = {
      {false, false, {"Started:=true"}},
      {false, true, {"Started:=true"}},
      {true, false, kSwitchOn},
      {true, true, kSwitchOff},
  };
  for (const StartCloseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.startClose << ", running " << c.running);
    // A fresh harness for each case, so no log or guard state carries over from the case before.
    LogicHarness h;
    h.logic.CurrentSettings().StartClosePlayer = c.startClose;
    h.ShowPlayerRunning(c.running);
    h.Press(Action::StartClosePlayer);
    EXPECT_EQ(h.log, c.expected);
  }
}

struct TwoClicksCase {
  bool startClose;
  bool running;
  CallLog first;
  CallLog second;
};

// Two clicks on a "WinAmp started" menu item between two refreshes: the first is
// guarded, the second only ever starts the player.
TEST(ClickGuard, PlayerRunningItemActsOncePerRefresh) {
  // Option off: the first click after the refresh logs nothing. Option on: the first click
  // switches like the hotkey. In every case the second click logs only Started:=true.
  const TwoClicksCase cases[] = {
      {false, false, {}, {"Started:=true"}},
      {false, true, {}, {"Started:=true"}},
      {true, false, kSwitchOn, {"Started:=true"}},
      {true, true, kSwitchOff, {"Started:=true"}},
  };
  for (const TwoClicksCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "option " << c.startClose << ", running " << c.running);
    LogicHarness h;
    h.logic.CurrentSettings().StartClosePlayer = c.startClose;
    h.player.started = c.running;
    // The refresh arms the guard; clearing the log afterwards leaves only the clicks' calls to
    // compare.
    h.logic.RefreshPlayerIndicator();
    h.log.clear();
    h.logic.PlayerRunningItemClicked();
    EXPECT_EQ(h.log, c.first);
    h.log.clear();
    h.logic.PlayerRunningItemClicked();
    EXPECT_EQ(h.log, c.second);
  }
}

// The check box has flipped itself before its handler runs.
void ClickPCheck1(LogicHarness& h) {
  // Flips the map entry directly rather than through SetChecked, so the flip leaves no log line,
  // as a user's click would not.
  h.view.checks[CheckItem::PlayerRunningCheck] = !h.view.checks[CheckItem::PlayerRunningCheck];
  h.logic.PlayerRunningCheckClicked();
}

// The option is off, yet the first click still switches the player, so the check box ignores the
// option. A second click before any refresh logs nothing. After another refresh, with the player
// still in its old state, the same switch is logged again.
TEST(ClickGuard, CheckBoxActsOncePerRefreshAndIgnoresTheOption) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running);
    LogicHarness h;
    h.logic.CurrentSettings().StartClosePlayer = false;
    h.player.started = running;
    h.logic.RefreshPlayerIndicator();
    // The click aims at the opposite of the player's state: a running player is to be closed, so
    // the value is "false".
    const std::string wanted = running ? "false" : "true";
    // The order differs from kSwitchOn: the player first, then the tray mark, then the file mark.
    // There is no PlayerRunningCheck write, since the box has already flipped itself.
    const CallLog acts{"Started:=" + wanted, "TrayPlayerRunning:=" + wanted, "FilePlayerRunning:=" + wanted};

    h.log.clear();
    ClickPCheck1(h);
    EXPECT_EQ(h.log, acts);
    h.log.clear();
    ClickPCheck1(h);
    EXPECT_EQ(h.log, CallLog{});

    h.player.started = running;  // the player has not followed yet
    h.logic.RefreshPlayerIndicator();
    h.log.clear();
    ClickPCheck1(h);
    EXPECT_EQ(h.log, acts);
  }
}

// From OnCreated and LoadStartupState until the first RefreshPlayerIndicator, a click on the check
// box does nothing. After the refresh the same click starts the player.
TEST(ClickGuard, ClosedFromStartUpUntilTheFirstRefresh) {
  LogicHarness h;
  h.logic.OnCreated();
  h.logic.LoadStartupState();
  h.log.clear();
  ClickPCheck1(h);
  EXPECT_EQ(h.log, CallLog{});
  h.logic.RefreshPlayerIndicator();
  h.log.clear();
  ClickPCheck1(h);
  EXPECT_EQ(h.log, (CallLog{"Started:=true", "TrayPlayerRunning:=true", "FilePlayerRunning:=true"}));
}

// OnCreated writes the player's state to the check box, then the file mark, then the tray mark,
// hides the taskbar button, and leaves PlayerSyncReady true.
TEST(PlayerStateCheck, RefreshCopiesTheRunningStateIntoAllThreeControls) {
  for (bool running : {false, true}) {
    LogicHarness h;
    h.player.started = running;
    h.logic.OnCreated();
    const std::string state = running ? "true" : "false";
    EXPECT_EQ(h.log, (CallLog{"PlayerRunningCheck:=" + state, "FilePlayerRunning:=" + state,
                              "TrayPlayerRunning:=" + state, "HideTaskbarButton"}));
    EXPECT_TRUE(h.logic.PlayerSyncReady());
  }
}

// Answers only the two error keys; at() throws std::out_of_range for any other key, so reaching
// any other text fails the test.
class GermanTexts final : public LanguageTexts {
 public:
  std::wstring Text(const LanguageText& text) const override {
    const std::map<std::string_view, std::wstring> kTexts{
        {"Error.WinAmpStarted", L"WinAmp laeuft!"}, {"Error.WinAmpClosed", L"WinAmp laeuft nicht!"}};
    return kTexts.at(text.key);
  }
};

// Each case runs twice: once with the built-in texts, expecting builtIn, and once with
// GermanTexts, expecting translated.
struct FileMenuCase {
  std::string name;
  bool running;
  std::function<void(MainWindowLogic&)> click;
  CallLog builtIn;
  CallLog translated;
};

// Starting a running player, or closing a stopped one, only shows a message in the harness's
// language. The other two cases write Started and show no message.
TEST(FileMenu, StartAndCloseTellWhenThereIsNothingToDo) {
  const auto start = [](MainWindowLogic& logic) { logic.StartPlayerFromMenu(); };
  const auto close = [](MainWindowLogic& logic) { logic.ClosePlayerFromMenu(); };
  const FileMenuCase cases[] = {
      {"start, running", true, start, {"ShowMessage:WinAmp is running!"},
       {"ShowMessage:WinAmp laeuft!"}},
      {"start, stopped", false, start, {"Started:=true"}, {"Started:=true"}},
      {"close, stopped", false, close, {"ShowMessage:WinAmp is not running!"},
       {"ShowMessage:WinAmp laeuft nicht!"}},
      {"close, running", true, close, {"Started:=false"}, {"Started:=false"}},
  };
  const GermanTexts german;
  for (const FileMenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogicHarness builtIn;
    LogicHarness translated(german);
    // Both harnesses get the same state and the same click, so their logs can differ only by the
    // texts used.
    for (LogicHarness* h : {&builtIn, &translated}) {
      h->ShowPlayerRunning(c.running);
      c.click(h->logic);
    }
    EXPECT_EQ(builtIn.log, c.builtIn);
    EXPECT_EQ(translated.log, c.translated);
  }
}

}  // namespace
}  // namespace zelvar
