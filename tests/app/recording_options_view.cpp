/*
 * Implements RecordingOptionsView's writes. Each appends one line to the shared CallLog naming the
 * control and its new value, e.g. "Check(FadeOut):=true" or "BalloonTime:=42". It then stores the
 * value in the public member that the matching read answers. ChooseColour logs the colour it
 * starts from and returns whatever chosenColour a test has set. ShowEntries logs a list's entries
 * and its selection as a single line.
 */
#include "recording_options_view.h"

#include "app/action_lists.h"

namespace zelvar {
namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

// Any swatch other than Text is logged as "Background".
std::string NameOf(PanelColour swatch) { return swatch == PanelColour::Text ? "Text" : "Background"; }

}  // namespace

// Gives the log name of an option; "?" appears only for a value outside the six cases.
std::string NameOf(Option option) {
  switch (option) {
    case Option::StartPlayerAtStart: return "StartPlayerAtStart";
    case Option::ClosePlayerAtExit: return "ClosePlayerAtExit";
    case Option::FadeOut: return "FadeOut";
    case Option::StartClosePlayer: return "StartClosePlayer";
    case Option::BalloonHints: return "BalloonHints";
    case Option::ShowMiniModeAtStart: return "ShowMiniModeAtStart";
  }
  return "?";
}

// A position is logged by the keyword KeywordOf gives for it.
std::string NameOf(PanelPosition position) { return std::string(KeywordOf(position)); }

void RecordingOptionsView::SetOptionChecked(Option option, bool checked) {
  log_.push_back("Check(" + NameOf(option) + "):=" + Flag(checked));
  checks[option] = checked;
}

void RecordingOptionsView::SetOptionMenuChecked(Option option, bool checked) {
  log_.push_back("Menu(" + NameOf(option) + "):=" + Flag(checked));
  menus[option] = checked;
}

void RecordingOptionsView::SetBalloonTime(int value) {
  log_.push_back("BalloonTime:=" + std::to_string(value));
  balloonTime = value;
}

// Only logged: the enabled state is kept nowhere, so no read can see it.
void RecordingOptionsView::EnableBalloonTime(bool enabled) {
  log_.push_back("EnableBalloonTime:=" + Flag(enabled));
}

void RecordingOptionsView::ShowLanguage(const std::string& name) { log_.push_back("ShowLanguage:" + name); }

void RecordingOptionsView::CheckPositionRadio(PanelPosition position) {
  log_.push_back("Radio:=" + NameOf(position));
  radio = position;
}

void RecordingOptionsView::SetPositionMenuChecked(PanelPosition position, bool checked) {
  log_.push_back("PositionMenu(" + NameOf(position) + "):=" + Flag(checked));
  positionMenus[position] = checked;
}

void RecordingOptionsView::ShowSwatch(PanelColour swatch, Colour colour) {
  log_.push_back("Swatch(" + NameOf(swatch) + "):=" + ColourText(colour));
  swatches[swatch] = colour;
}

// Changes no swatch and keeps no choice; it returns chosenColour, which stays empty unless a test
// sets it.
std::optional<Colour> RecordingOptionsView::ChooseColour(Colour initial) {
  log_.push_back("ChooseColour(" + ColourText(initial) + ")");
  return chosenColour;
}

// A list that was never shown and never set by a test answers no selection; the contains check
// keeps at() from throwing.
std::optional<int> RecordingOptionsView::SelectedEntry(ActionListBox list) const {
  return selected.contains(list) ? selected.at(list) : std::nullopt;
}

void RecordingOptionsView::ShowEntries(ActionListBox list, std::span<const Action> shown,
                                       std::optional<int> selection) {
  // The line holds one bracketed UsedListName per shown action, then " selected <n>" only when
  // there is a selection, e.g. selection 1 ends in " selected 1".
  std::string line = list == ActionListBox::Used ? "Used:" : "NotUsed:";
  for (Action action : shown) line += "[" + UsedListName(action) + "]";
  if (selection) line += " selected " + std::to_string(*selection);
  log_.push_back(line);
  // Keeps the shown entries and the selection, so SelectedEntry and the tests see what the program
  // last showed.
  entries[list].assign(shown.begin(), shown.end());
  selected[list] = selection;
}

void RecordingOptionsView::SlideIn(OptionsPanel panel) {
  // Any panel other than Basic is logged as MiniMode.
  log_.push_back(panel == OptionsPanel::Basic ? "SlideIn(Basic)" : "SlideIn(MiniMode)");
}

}  // namespace zelvar
