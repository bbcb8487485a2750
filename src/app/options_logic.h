#pragma once
// The options of the main window's two options panels and of the Options menu, and the
// settings lines they end up in. A menu item changes its setting and the setting's line
// at once; a check item only flips its twin menu item, and "Ok" (or putting the main
// window away) commits every control into the current settings and the lines, while
// "Mégse" puts the controls back as the current settings say. The lists, position and
// colours of the MiniMode options take effect on the panel through the steps the caller
// binds.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/action_lists.h"
#include "app/options_view.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "app/window_steps.h"
#include "minimode/screen_rect.h"

namespace zelvar {

// The colour of the panel's captions or background as the settings hold it; a text that
// is no colour gives the colour of a file written afresh.
Colour PanelColourOf(const Settings& settings, PanelColour which);

struct OptionsSteps {
  // After every commit: the MiniMode panel takes the committed settings and the used
  // actions.
  WindowStep BuildMiniMode;
  // A Position menu item, once the position setting holds its keyword: the panel goes to
  // that corner at once ("Center" leaves it where it is).
  WindowStep PlaceMiniMode;
  // A colour menu item: the panel takes the colours of the current settings at once.
  WindowStep RecolourMiniMode;
  // Every commit, once the language name is in the lines: a language chosen before is
  // now kept, and Cancel no longer goes back to the one before it.
  WindowStep LanguageCommitted;
  // The first step of Cancel: when a language has been chosen since the last commit,
  // the one before it becomes current again and is applied.
  WindowStep RestoreLanguage;
};

class OptionsLogic {
 public:
  // Both must outlive the logic. The settings are the main window's current settings.
  OptionsLogic(OptionsView& view, Settings& settings);

  OptionsSteps steps;

  // Start-up: the lines of "Zelvar.dat" (those of DefaultSettingsLines() when there is
  // none) become the settings lines, and what they set becomes the current settings,
  // the spinner's value and the two lists.
  void LoadSettings(std::vector<std::string> lines, const LanguageResolver& resolveLanguage);
  // What the exit command writes to "Zelvar.dat".
  const std::vector<std::string>& SettingsLines() const noexcept { return lines_; }
  // The used actions as last committed are in the lines; these are as the lists stand.
  const ActionLists& Lists() const noexcept { return lists_; }

  // Every option control from the current settings.
  void ShowSettings();

  void OptionMenuChosen(Option option);
  // The check item has flipped its own check mark before this runs.
  void OptionCheckClicked(Option option);

  void OkClicked(OptionsPanel panel);
  // "Ok" without sliding a panel in, as putting the main window away runs it.
  void Commit();
  void CancelClicked(OptionsPanel panel);

  // The MiniMode options' list buttons. An entry that stays in its list stays selected.
  void AddClicked();
  void DeleteClicked();
  void AddAllClicked();
  void DeleteAllClicked();
  void UpClicked();
  void DownClicked();

  void PositionRadioClicked(PanelPosition position);
  void PositionMenuChosen(PanelPosition position);
  // The user has dragged the panel to `topLeft`, in the corner `position` names or
  // elsewhere (Center): the settings take both, and the position's radio button and
  // menu item show it. The lines take them at the next commit.
  void PanelDragged(ScreenPoint topLeft, PanelPosition position);

  // The colour buttons change only their swatch until the commit; the colour menu
  // items also change the setting and the panel at once, whether or not a colour was
  // chosen.
  void ColourButtonClicked(PanelColour swatch);
  void ColourMenuChosen(PanelColour swatch);

 private:
  void CheckPositionMenu(PanelPosition position);
  Colour& SwatchColour(PanelColour swatch);
  void ShowSwatches();
  void ChooseSwatchColour(PanelColour swatch);
  std::optional<Action> SelectedAction(ActionListBox list) const;
  // Runs the change on the entry selected in the list given; nothing without one.
  void ChangeSelected(ActionListBox from, void (ActionLists::*change)(Action));
  void ChangeLists(const std::function<void()>& change);
  void ShowLists(std::optional<Action> usedSelection, std::optional<Action> notUsedSelection);

  OptionsView& view_;
  Settings& settings_;
  std::vector<std::string> lines_;
  ActionLists lists_;
  // The swatches' colours as the commit takes them, system colours as such; in
  // PanelColour order.
  std::array<Colour, 2> swatches_{};
};

}  // namespace zelvar
