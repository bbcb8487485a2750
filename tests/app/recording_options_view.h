#pragma once
// A stand-in for the option controls that keeps their state as the window would and
// logs every change made from the program, in order.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/options_view.h"
#include "app/settings.h"
#include "recording_doubles.h"

namespace zelvar {

class RecordingOptionsView final : public OptionsView {
 public:
  explicit RecordingOptionsView(CallLog& log) : log_(log) {}

  // The controls' state; a test sets it to play a user's click.
  std::map<Option, bool> checks;
  std::map<Option, bool> menus;
  int balloonTime = kBalloonHintsTimerDefault;
  std::optional<PanelPosition> radio = PanelPosition::Center;
  std::map<PanelPosition, bool> positionMenus;
  std::map<PanelColour, Colour> swatches;
  std::map<ActionListBox, std::vector<Action>> entries;
  std::map<ActionListBox, std::optional<int>> selected;
  // What the colour chooser answers.
  std::optional<Colour> chosenColour;

  bool OptionChecked(Option option) const override { return checks.contains(option) && checks.at(option); }
  void SetOptionChecked(Option option, bool checked) override;
  bool OptionMenuChecked(Option option) const override { return menus.contains(option) && menus.at(option); }
  void SetOptionMenuChecked(Option option, bool checked) override;
  int BalloonTime() const override { return balloonTime; }
  void SetBalloonTime(int value) override;
  void EnableBalloonTime(bool enabled) override;
  void ShowLanguage(const std::string& name) override;
  std::optional<PanelPosition> CheckedPositionRadio() const override { return radio; }
  void CheckPositionRadio(PanelPosition position) override;
  void SetPositionMenuChecked(PanelPosition position, bool checked) override;
  void ShowSwatch(PanelColour swatch, Colour colour) override;
  std::optional<Colour> ChooseColour(Colour initial) override;
  std::optional<int> SelectedEntry(ActionListBox list) const override;
  void ShowEntries(ActionListBox list, std::span<const Action> shown, std::optional<int> selection) override;
  void SlideIn(OptionsPanel panel) override;

 private:
  CallLog& log_;
};

std::string NameOf(Option option);
std::string NameOf(PanelPosition position);

}  // namespace zelvar
