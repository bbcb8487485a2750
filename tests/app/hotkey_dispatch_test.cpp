/*
 * Tests how hotkey presses and menu commands become calls on the player and windows, recorded in
 * the harness's call log as call names and "field:=value" assignments. Each case builds a fresh
 * LogicHarness, sets what the player shows, presses or clicks, and compares the whole log. An
 * extra or missing call therefore fails as surely as a wrong one. The guards covered are an active
 * main window, the player shown stopped, and ids that belong to no registration.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "logic_harness.h"

namespace zelvar {
namespace {

// Pairs an action with the exact calls one press of its hotkey must log.
struct DispatchCase {
  Action action;
  CallLog expected;
};

// With the defaults: fade-out on, Start/Close off, the player stopped and playing in
// order, the main window hidden, the MiniMode panel shown.
const std::array<DispatchCase, kActionCount> kDispatchCases{{
    {Action::Previous, {"PreviousTrack"}},
    {Action::PlayPause, {"PlayState:=psPlay", "AnnounceTrack"}},
    {Action::Stop, {"StopWithFadeOut", "HideBalloon"}},
    {Action::Next, {"NextTrack"}},
    {Action::RepeatAll, {"ToggleRepeat"}},
    {Action::ShowMiniMode,
     {"HideMiniModePanel", "FileMiniMode:=false", "TrayMiniMode:=false", "HideTaskbarButton"}},
    {Action::SkipBack5Sec, {"SkipBack5Sec"}},
    {Action::SkipForward5Sec, {"SkipForward5Sec"}},
    {Action::StartClosePlayer, {"Started:=true"}},
    {Action::ShowMainMenu, {"SaveHotKeys", "TrayMainWindow:=true", "ShowMainWindow", "HideTaskbarButton"}},
    {Action::Shuffling, {"PlaySequence:=psqRandom"}},
    {Action::VolumeUp, {"VolumeUp"}},
    {Action::VolumeDown, {"VolumeDown"}},
}};

// The player is shown running first, because with it shown stopped only Start/Close would run.
TEST(HotkeyDispatch, EachHotkeyRunsItsActionOnce) {
  for (const DispatchCase& c : kDispatchCases) {
    // Failures are labelled with the action's number.
    SCOPED_TRACE(NumberOf(c.action));
    LogicHarness h;
    h.ShowPlayerRunning(true);
    h.Press(c.action);
    EXPECT_EQ(h.log, c.expected);
  }
}

TEST(HotkeyDispatch, NothingRunsWhileTheMainWindowIsActive) {
  // Both player states are tried, so an active main window blocks every action whatever the player
  // shows, Start/Close included.
  for (bool running : {true, false}) {
    for (const ActionRow& row : ActionTable()) {
      SCOPED_TRACE(NumberOf(row.action));
      LogicHarness h;
      h.view.mainWindowActive = true;
      h.ShowPlayerRunning(running);
      h.Press(row.action);
      EXPECT_EQ(h.log, CallLog{});
    }
  }
}

// A fresh harness shows the player stopped, so every other action logs nothing and Start/Close
// only sets Started to true.
TEST(HotkeyDispatch, OnlyStartCloseRunsWhileThePlayerIsShownStopped) {
  for (const ActionRow& row : ActionTable()) {
    SCOPED_TRACE(NumberOf(row.action));
    LogicHarness h;
    h.Press(row.action);
    EXPECT_EQ(h.log, row.action == Action::StartClosePlayer ? CallLog{"Started:=true"} : CallLog{});
  }
}

TEST(HotkeyDispatch, AnIdOfNoRegistrationRunsNothing) {
  LogicHarness h;
  h.ShowPlayerRunning(true);
  // Setting these ids to 0 and then pressing id 0 must run nothing, so 0 acts as no registration.
  // 0xBFFF belongs to no action at all.
  h.logic.SetRegistrationId(Action::Stop, 0);
  h.logic.SetRegistrationId(Action::StartClosePlayer, 0);
  for (std::uint16_t id : {std::uint16_t{0}, std::uint16_t{0xBFFF}}) {
    h.logic.OnHotkeyPressed(0, id);
  }
  EXPECT_EQ(h.log, CallLog{});
}

// Show MainMenu saves and registers the hotkeys anew; an edited grid may then give the
// pressed id to another action, which this press must not run.
TEST(HotkeyDispatch, APressRunsOnlyTheActionItCameFor) {
  LogicHarness h;
  h.ShowPlayerRunning(true);
  const std::uint16_t pressed = LogicHarness::IdOf(Action::ShowMainMenu);
  // The save hook moves ids while the press is handled: Show MainMenu gets a new id and two other
  // actions take the pressed one.
  h.view.onSaveHotkeys = [&] {
    h.logic.SetRegistrationId(Action::ShowMainMenu, 0xD000);
    h.logic.SetRegistrationId(Action::Shuffling, pressed);
    h.logic.SetRegistrationId(Action::StartClosePlayer, pressed);
  };
  h.logic.OnHotkeyPressed(RowOf(Action::ShowMainMenu).initialHotkey, pressed);
  // The log holds only Show MainMenu's calls, so neither action that took over the pressed id ran.
  EXPECT_EQ(h.log, (CallLog{"SaveHotKeys", "TrayMainWindow:=true", "ShowMainWindow", "HideTaskbarButton"}));
}

TEST(HotkeyDispatch, ShowMainMenuShowsThenPutsAwayWithoutCommittingOptions) {
  LogicHarness h;
  h.ShowPlayerRunning(true);
  // The second press puts the window away. TrayMainWindow goes false and HideMainWindow replaces
  // ShowMainWindow, and the hotkeys are saved on both presses.
  h.Press(Action::ShowMainMenu);
  h.Press(Action::ShowMainMenu);
  EXPECT_EQ(h.log, (CallLog{"SaveHotKeys", "TrayMainWindow:=true", "ShowMainWindow", "HideTaskbarButton",
                            "SaveHotKeys", "TrayMainWindow:=false", "HideMainWindow", "HideTaskbarButton"}));
}

TEST(HotkeyDispatch, ShufflingFlipsEveryTimeFromHotkeyAndMenu) {
  LogicHarness h;
  h.ShowPlayerRunning(true);
  h.Press(Action::Shuffling);
  // The menu toggle and the hotkey flip one shared state: the menu call in between goes to
  // psqNext, so the third flip gives psqRandom again.
  h.logic.ToggleShuffle();
  h.Press(Action::Shuffling);
  EXPECT_EQ(h.log, (CallLog{"PlaySequence:=psqRandom", "PlaySequence:=psqNext",
                            "PlaySequence:=psqRandom"}));
}

// The case name labels failures, fadeOut sets the fade-out option, state is the starting play
// state, and run triggers the action from one source.
struct SourceCase {
  std::string name;
  bool fadeOut;
  TPlayState state;
  std::function<void(LogicHarness&)> run;
  CallLog expected;
};

void PressWhileRunning(LogicHarness& h, Action action) {
  h.ShowPlayerRunning(true);
  h.Press(action);
}

// Only a hotkey takes the balloon down or shows the track; the Control menu runs with
// the player shown stopped, which it does not look at.
TEST(ActionSources, HotkeysAndTheControlMenuDifferOnlyInTheBalloon) {
  const auto playPauseKey = [](LogicHarness& h) { PressWhileRunning(h, Action::PlayPause); };
  const auto stopKey = [](LogicHarness& h) { PressWhileRunning(h, Action::Stop); };
  const auto playPauseMenu = [](LogicHarness& h) { h.logic.PlayPauseClicked(); };
  const auto stopMenu = [](LogicHarness& h) { h.logic.StopClicked(); };
  // Keys run with the player shown running and menus without. Each key and menu pair differs only
  // by HideBalloon or AnnounceTrack, and FadeOut chooses StopWithFadeOut over setting psStop.
  const SourceCase cases[] = {
      {"Play/Pause key, playing", true, psPlay, playPauseKey, {"PlayState:=psPause", "HideBalloon"}},
      {"Play/Pause key, paused", true, psPause, playPauseKey,
       {"PlayState:=psPlay", "AnnounceTrack"}},
      {"Play/Pause menu, playing", true, psPlay, playPauseMenu, {"PlayState:=psPause"}},
      {"Play/Pause menu, paused", true, psPause, playPauseMenu, {"PlayState:=psPlay"}},
      {"Stop key, fade-out", true, psPlay, stopKey, {"StopWithFadeOut", "HideBalloon"}},
      {"Stop key, plain", false, psPlay, stopKey, {"PlayState:=psStop", "HideBalloon"}},
      {"Stop menu, fade-out", true, psPlay, stopMenu, {"StopWithFadeOut"}},
      {"Stop menu, plain", false, psPlay, stopMenu, {"PlayState:=psStop"}},
      {"Previous menu", true, psPlay, [](LogicHarness& h) { h.logic.PreviousTrack(); },
       {"PreviousTrack"}},
      {"Next menu", true, psPlay, [](LogicHarness& h) { h.logic.NextTrack(); }, {"NextTrack"}},
      {"Repeat all menu", true, psPlay, [](LogicHarness& h) { h.logic.ToggleRepeat(); },
       {"ToggleRepeat"}},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogicHarness h;
    // CurrentSettings is assigned through, so the option is in place before the action runs.
    h.logic.CurrentSettings().FadeOut = c.fadeOut;
    h.player.playState = c.state;
    c.run(h);
    EXPECT_EQ(h.log, c.expected);
  }
}

}  // namespace
}  // namespace zelvar
