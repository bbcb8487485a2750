/*
 * Keeps the option controls, the current settings and the settings lines in step. kOptions ties
 * each Option to its file key and Settings member, so the menu handlers, ShowSettings and Commit
 * share one table. Menu items change their setting at once, and flag items their line too. Check
 * items, position radios and colour buttons only change the view or swatches_ until Commit reads
 * every control back, rewrites the lines through CommitSettingsLines and runs the bound steps.
 * List buttons go through ChangeLists, which remembers both selections across the change.
 */
#include "app/options_logic.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zelvar {
namespace {

struct OptionRow {
  Option option;
  std::string_view key;
  bool Settings::*setting;
};

// Holds each of the six Option values exactly once, which OptionRowOf depends on.
constexpr OptionRow kOptions[] = {
    {Option::StartPlayerAtStart, settings_key::kStartPlayerAtStart, &Settings::StartPlayerAtStart},
    {Option::ClosePlayerAtExit, settings_key::kClosePlayerAtExit, &Settings::ClosePlayerAtExit},
    {Option::FadeOut, settings_key::kFadeOut, &Settings::FadeOut},
    {Option::StartClosePlayer, settings_key::kStartClosePlayer, &Settings::StartClosePlayer},
    {Option::BalloonHints, settings_key::kBalloonHints, &Settings::BalloonHints},
    {Option::ShowMiniModeAtStart, settings_key::kShowMiniModeAtStart, &Settings::ShowMiniModeAtStart},
};

const OptionRow& OptionRowOf(Option option) {
  // The find result is dereferenced without an end check, so the option must have a row in
  // kOptions.
  return *std::ranges::find(kOptions, option, &OptionRow::option);
}

// The order in which the controls are set from the settings: the close-at-exit menu
// item comes apart from its check item.
constexpr struct {
  Option option;
  // Whether this pass sets the option's panel check item, its menu item, or both;
  // ClosePlayerAtExit takes two passes.
  bool checkItem;
  bool menuItem;
} kShowOrder[] = {
    {Option::StartClosePlayer, true, true},  {Option::StartPlayerAtStart, true, true},
    {Option::ClosePlayerAtExit, true, false}, {Option::BalloonHints, true, true},
    {Option::ClosePlayerAtExit, false, true}, {Option::FadeOut, true, true},
    {Option::ShowMiniModeAtStart, true, true},
};

std::string Settings::*SettingOf(PanelColour swatch) {
  return swatch == PanelColour::Text ? &Settings::MiniModeTextColor : &Settings::MiniModeColor;
}

std::array<Colour, 2> SwatchColoursOf(const Settings& settings) {
  return {PanelColourOf(settings, PanelColour::Text), PanelColourOf(settings, PanelColour::Background)};
}

std::optional<int> PlaceOf(std::span<const Action> entries, std::optional<Action> action) {
  if (!action) return std::nullopt;
  const auto found = std::ranges::find(entries, *action);
  if (found == entries.end()) return std::nullopt;
  // The action's index in entries, e.g. B in {A, B, C} gives 1; no action, or one not listed,
  // gives none.
  return static_cast<int>(found - entries.begin());
}

}  // namespace

Colour PanelColourOf(const Settings& settings, PanelColour which) {
  if (const std::optional<Colour> colour = ReadColourText(settings.*SettingOf(which))) return *colour;
  // A setting text that is no colour falls back on the default settings' text for the same swatch,
  // e.g. an unparsable caption colour gives the colour of "clLime".
  return *ReadColourText(DefaultSettings().*SettingOf(which));
}

OptionsLogic::OptionsLogic(OptionsView& view, Settings& settings)
    : view_(view),
      settings_(settings),
      swatches_(SwatchColoursOf(settings)) {}

void OptionsLogic::LoadSettings(std::vector<std::string> lines, const LanguageResolver& resolveLanguage) {
  lines_ = std::move(lines);
  const SettingsFileValues values = ReadSettingsLines(lines_, resolveLanguage);
  // The current settings are replaced whole; the balloon time lives only in the spinner, so it
  // goes there and not into settings_.
  settings_ = values.settings;
  lists_ = ActionLists(values.used);
  view_.SetBalloonTime(values.balloonHintsTimer);
  ShowLists(std::nullopt, std::nullopt);
}

void OptionsLogic::ShowSettings() {
  for (const auto& [option, checkItem, menuItem] : kShowOrder) {
    const bool on = settings_.*OptionRowOf(option).setting;
    if (checkItem) view_.SetOptionChecked(option, on);
    if (menuItem) view_.SetOptionMenuChecked(option, on);
  }
  view_.EnableBalloonTime(view_.OptionChecked(Option::BalloonHints));
  view_.ShowLanguage(settings_.Language);
  // A position text that PositionOfKeyword does not recognise leaves the radios and menu items as
  // they were.
  if (const std::optional<PanelPosition> position = PositionOfKeyword(settings_.MiniModePosition)) {
    view_.CheckPositionRadio(*position);
    CheckPositionMenu(*position);
  }
  // Drops colours picked with the colour buttons since the last commit, which Cancel relies on.
  swatches_ = SwatchColoursOf(settings_);
  ShowSwatches();
}

void OptionsLogic::OptionMenuChosen(Option option) {
  // Its check item leads, and like a click on it the change waits for the commit.
  if (option == Option::StartClosePlayer) {
    // Flipped from the check item's state, not the menu's; settings_ and the lines are left for
    // Commit.
    const bool checked = !view_.OptionChecked(option);
    view_.SetOptionChecked(option, checked);
    view_.SetOptionMenuChecked(option, checked);
    return;
  }
  // Other options flip from the menu item's state, copy it to the check item, then write the
  // setting and its line at once.
  const bool checked = !view_.OptionMenuChecked(option);
  view_.SetOptionMenuChecked(option, checked);
  view_.SetOptionChecked(option, checked);
  if (option == Option::BalloonHints) view_.EnableBalloonTime(view_.OptionChecked(option));
  const OptionRow& row = OptionRowOf(option);
  settings_.*row.setting = view_.OptionChecked(option);
  // PutSettingLine rewrites every line of this key, or appends one when there is none.
  PutSettingLine(lines_, row.key, FlagText(settings_.*row.setting));
}

void OptionsLogic::OptionCheckClicked(Option option) {
  // The view has already flipped the check item; only its menu twin and the spinner follow, and
  // settings_ waits for Commit.
  const bool checked = view_.OptionChecked(option);
  view_.SetOptionMenuChecked(option, checked);
  if (option == Option::BalloonHints) view_.EnableBalloonTime(checked);
}

void OptionsLogic::OkClicked(OptionsPanel panel) {
  view_.SlideIn(panel);
  Commit();
}

void OptionsLogic::Commit() {
  // Swatch colours become colour texts; MiniModeLeft and MiniModeTop are read from no control here
  // and keep what PanelDragged last stored.
  settings_.MiniModeTextColor = ColourText(SwatchColour(PanelColour::Text));
  settings_.MiniModeColor = ColourText(SwatchColour(PanelColour::Background));
  for (const OptionRow& row : kOptions) settings_.*row.setting = view_.OptionChecked(row.option);
  if (const std::optional<PanelPosition> position = view_.CheckedPositionRadio()) {
    settings_.MiniModePosition = std::string(KeywordOf(*position));
  }
  // Clamped to 1..100, e.g. a spinner value of 0 is written as 1 and 250 as 100.
  const int balloonTime = std::clamp(view_.BalloonTime(), kBalloonHintsTimerMin, kBalloonHintsTimerMax);
  CommitSettingsLines(lines_, {settings_, balloonTime, lists_.Used()});
  RunStep(steps.LanguageCommitted);
  RunStep(steps.BuildMiniMode);
}

void OptionsLogic::CancelClicked(OptionsPanel panel) {
  // Menu items have already written settings_ and the lines, so Cancel does not undo them;
  // ShowSettings only puts the controls and swatches back to settings_.
  RunStep(steps.RestoreLanguage);
  view_.SlideIn(panel);
  ShowSettings();
}

// Add works on the Not used selection; Delete, Up and Down work on the Used one.
void OptionsLogic::AddClicked() { ChangeSelected(ActionListBox::NotUsed, &ActionLists::Add); }
void OptionsLogic::DeleteClicked() { ChangeSelected(ActionListBox::Used, &ActionLists::Delete); }
void OptionsLogic::AddAllClicked() { ChangeLists([this] { lists_.AddAll(); }); }
void OptionsLogic::DeleteAllClicked() { ChangeLists([this] { lists_.DeleteAll(); }); }
void OptionsLogic::UpClicked() { ChangeSelected(ActionListBox::Used, &ActionLists::MoveUp); }
void OptionsLogic::DownClicked() { ChangeSelected(ActionListBox::Used, &ActionLists::MoveDown); }

void OptionsLogic::PositionRadioClicked(PanelPosition position) { CheckPositionMenu(position); }

void OptionsLogic::PositionMenuChosen(PanelPosition position) {
  CheckPositionMenu(position);
  view_.CheckPositionRadio(position);
  // Unlike a radio click, the setting changes at once and the panel moves, but the line still
  // waits for Commit.
  settings_.MiniModePosition = std::string(KeywordOf(position));
  RunStep(steps.PlaceMiniMode);
}

void OptionsLogic::PanelDragged(ScreenPoint topLeft, PanelPosition position) {
  settings_.MiniModeLeft = std::to_string(topLeft.x);
  settings_.MiniModeTop = std::to_string(topLeft.y);
  settings_.MiniModePosition = std::string(KeywordOf(position));
  // Selecting the radio button runs its click handler, as a click on it would.
  view_.CheckPositionRadio(position);
  PositionRadioClicked(position);
}

void OptionsLogic::ColourButtonClicked(PanelColour swatch) { ChooseSwatchColour(swatch); }

void OptionsLogic::ColourMenuChosen(PanelColour swatch) {
  ChooseSwatchColour(swatch);
  // After a cancelled chooser the swatch keeps its colour, possibly one picked with the button
  // earlier, and the setting takes that.
  settings_.*SettingOf(swatch) = ColourText(SwatchColour(swatch));
  RunStep(steps.RecolourMiniMode);
}

void OptionsLogic::CheckPositionMenu(PanelPosition position) {
  for (int i = 0; i < kPanelPositionCount; ++i) {
    view_.SetPositionMenuChecked(PanelPosition(i), PanelPosition(i) == position);
  }
}

Colour& OptionsLogic::SwatchColour(PanelColour swatch) { return swatches_[static_cast<int>(swatch)]; }

void OptionsLogic::ShowSwatches() {
  for (PanelColour swatch : {PanelColour::Text, PanelColour::Background}) {
    view_.ShowSwatch(swatch, SwatchColour(swatch));
  }
}

void OptionsLogic::ChooseSwatchColour(PanelColour swatch) {
  Colour& colour = SwatchColour(swatch);
  if (const std::optional<Colour> chosen = view_.ChooseColour(colour)) {
    colour = *chosen;
    view_.ShowSwatch(swatch, colour);
  }
}

std::optional<Action> OptionsLogic::SelectedAction(ActionListBox list) const {
  const std::vector<Action>& entries = list == ActionListBox::Used ? lists_.Used() : lists_.NotUsed();
  const std::optional<int> selected = view_.SelectedEntry(list);
  // No selection, or an index outside the list's entries, gives none, so the list buttons then do
  // nothing.
  if (!selected || *selected < 0 || *selected >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[*selected];
}

void OptionsLogic::ChangeSelected(ActionListBox from, void (ActionLists::*change)(Action)) {
  if (const std::optional<Action> selected = SelectedAction(from)) {
    ChangeLists([&] { (lists_.*change)(*selected); });
  }
}

void OptionsLogic::ChangeLists(const std::function<void()>& change) {
  // Selections are kept as actions because the change shifts indices; e.g. Used {A, B, C} with B
  // selected and Up gives {B, A, C}, and B is shown selected at 0. An added entry leaves Not used,
  // so that list then shows no selection.
  const std::optional<Action> usedSelection = SelectedAction(ActionListBox::Used);
  const std::optional<Action> notUsedSelection = SelectedAction(ActionListBox::NotUsed);
  change();
  ShowLists(usedSelection, notUsedSelection);
}

void OptionsLogic::ShowLists(std::optional<Action> usedSelection, std::optional<Action> notUsedSelection) {
  // PlaceOf turns each remembered action into its new index, or no selection when it left that
  // list.
  view_.ShowEntries(ActionListBox::Used, lists_.Used(), PlaceOf(lists_.Used(), usedSelection));
  view_.ShowEntries(ActionListBox::NotUsed, lists_.NotUsed(), PlaceOf(lists_.NotUsed(), notUsedSelection));
}

}  // namespace zelvar
