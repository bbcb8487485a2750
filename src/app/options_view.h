#pragma once
// What the options need of the main window: the option check items on the two options
// panels and their twin menu items, the balloon time spinner, the language list, the
// MiniMode options' lists, position radio buttons and colour swatches, and the colour
// chooser. The Win32 main window implements it. Setting a control from here never runs
// its click handler.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/action_table.h"
#include "app/colour_text.h"
#include "minimode/panel_position.h"

namespace zelvar {

// The six on/off options, each with a check item on an options panel and a check item
// in the Options menu.
enum class Option : std::uint8_t {
  StartPlayerAtStart,
  ClosePlayerAtExit,
  FadeOut,
  StartClosePlayer,
  BalloonHints,
  ShowMiniModeAtStart,
};

enum class OptionsPanel : std::uint8_t { Basic, MiniMode };
enum class ActionListBox : std::uint8_t { Used, NotUsed };
// The MiniMode panel's caption colour and background colour.
enum class PanelColour : std::uint8_t { Text, Background };

class OptionsView {
 public:
  virtual ~OptionsView() = default;

  // The option's check item on its options panel.
  virtual bool OptionChecked(Option option) const = 0;
  virtual void SetOptionChecked(Option option, bool checked) = 0;
  // Its twin in the Options menu.
  virtual bool OptionMenuChecked(Option option) const = 0;
  virtual void SetOptionMenuChecked(Option option, bool checked) = 0;

  // The balloon display-time spinner, 1 to 100.
  virtual int BalloonTime() const = 0;
  virtual void SetBalloonTime(int value) = 0;
  virtual void EnableBalloonTime(bool enabled) = 0;

  // Selects the entry of the language list that stands for the language of that name.
  virtual void ShowLanguage(const std::string& name) = 0;

  // The "Position" radio buttons; checking one clears the others.
  virtual std::optional<PanelPosition> CheckedPositionRadio() const = 0;
  virtual void CheckPositionRadio(PanelPosition position) = 0;
  // The items of the Options menu's Position submenu.
  virtual void SetPositionMenuChecked(PanelPosition position, bool checked) = 0;

  // A swatch shows the colour as the screen paints it; system colours included.
  virtual void ShowSwatch(PanelColour swatch, Colour colour) = 0;
  // The colour chooser, preset with the colour given; none when the user cancels it.
  virtual std::optional<Colour> ChooseColour(Colour initial) = 0;

  // The "Used" and "Not used" lists: each entry shows the action's list name.
  virtual std::optional<int> SelectedEntry(ActionListBox list) const = 0;
  virtual void ShowEntries(ActionListBox list, std::span<const Action> entries,
                           std::optional<int> selected) = 0;

  virtual void SlideIn(OptionsPanel panel) = 0;
};

}  // namespace zelvar
