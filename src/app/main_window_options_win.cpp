// The main window as the options' view: the option check items and their menu twins,
// the spinner, the language box, the MiniMode options' lists, radio buttons and swatches.
#include <windows.h>

#include <commctrl.h>

#include <array>

#include "app/main_window_layout_win.h"
#include "app/main_window_win.h"
#include "platform/common_dialogs_win.h"
#include "widgets/check_item_win.h"
#include "widgets/picture_box_win.h"
#include "widgets/screen_colour_win.h"

namespace zelvar {
namespace {

using main_window_layout::Control;

// Indexed by Option: entry i must be the check box of the Option whose underlying value is i.
// CheckOf reads the array by that value, and the binding loops cast the index back to Option.
// Reordering either this array or the enum binds check boxes to the wrong options.
constexpr std::array<Control, 6> kOptionChecks{
    Control::StartPlayerAtStartCheck, Control::ClosePlayerAtExitCheck, Control::FadeOutCheck,
    Control::StartCloseCheck,         Control::BalloonsCheck,          Control::ShowMiniModeAtStartCheck,
};
// Precondition: the option's value is below 6, the array's size.
constexpr Control CheckOf(Option option) { return kOptionChecks[static_cast<std::size_t>(option)]; }

// The same rule as kOptionChecks, keyed by PanelPosition: slot i must hold the radio of the
// PanelPosition whose value is i.
constexpr std::array<Control, kPanelPositionCount> kPositionRadios{
    Control::LeftTopRadio, Control::LeftBottomRadio, Control::RightTopRadio, Control::RightBottomRadio,
    Control::CenterRadio,
};
constexpr Control RadioOf(PanelPosition position) { return kPositionRadios[static_cast<std::size_t>(position)]; }

// Only Used maps to the used list; every other value names the not-used list.
constexpr Control ListOf(ActionListBox list) {
  return list == ActionListBox::Used ? Control::UsedList : Control::NotUsedList;
}
// Only Text picks the text swatch; any other PanelColour gets the background swatch.
constexpr Control SwatchOf(PanelColour swatch) {
  return swatch == PanelColour::Text ? Control::TextColourSwatch : Control::BackColourSwatch;
}

}  // namespace

// Forwards clicks from every option check box, position radio and panel button, and the language
// box's selection, to OptionsLogic or LanguageChosen. No option state is kept here.
void MainWindow::BindOptionControls() {
  // Runs the handler only on BN_CLICKED; other notification codes from the same control are
  // ignored. The handler is copied into the binding, so the per-iteration lambdas below outlive
  // their loop.
  const auto onClick = [this](Control control, auto handler) {
    Controls().Bind(control, [handler](WORD notification) {
      if (notification == BN_CLICKED) handler();
    });
  };
  // Each check box captures its own Option. For example, i = 2 captures static_cast<Option>(2) for
  // the third entry of kOptionChecks.
  for (std::size_t i = 0; i < kOptionChecks.size(); ++i) {
    onClick(kOptionChecks[i], [this, option = static_cast<Option>(i)] { options_.OptionCheckClicked(option); });
  }
  for (std::size_t i = 0; i < kPositionRadios.size(); ++i) {
    onClick(kPositionRadios[i],
            [this, position = static_cast<PanelPosition>(i)] { options_.PositionRadioClicked(position); });
  }
  onClick(Control::BasicOkButton, [this] { options_.OkClicked(OptionsPanel::Basic); });
  onClick(Control::BasicCancelButton, [this] { options_.CancelClicked(OptionsPanel::Basic); });
  onClick(Control::MiniModeOkButton, [this] { options_.OkClicked(OptionsPanel::MiniMode); });
  onClick(Control::MiniModeCancelButton, [this] { options_.CancelClicked(OptionsPanel::MiniMode); });
  onClick(Control::AddButton, [this] { options_.AddClicked(); });
  onClick(Control::DeleteButton, [this] { options_.DeleteClicked(); });
  onClick(Control::AddAllButton, [this] { options_.AddAllClicked(); });
  onClick(Control::DeleteAllButton, [this] { options_.DeleteAllClicked(); });
  onClick(Control::UpButton, [this] { options_.UpClicked(); });
  onClick(Control::DownButton, [this] { options_.DownClicked(); });
  onClick(Control::TextColourButton, [this] { options_.ColourButtonClicked(PanelColour::Text); });
  onClick(Control::BackColourButton, [this] { options_.ColourButtonClicked(PanelColour::Background); });
  // The language box reacts to a changed selection, not to a click, so it is bound apart from
  // onClick.
  Controls().Bind(Control::LanguageBox, [this](WORD notification) {
    if (notification == CBN_SELCHANGE) LanguageChosen();
  });
}

// Menu twins go to their own OptionsLogic entries, OptionMenuChosen and PositionMenuChosen, so the
// logic can tell a menu choice from a control click.
void MainWindow::BindOptionMenus() {
  for (std::size_t i = 0; i < kOptionChecks.size(); ++i) {
    OptionMenuItem(static_cast<Option>(i)).OnClick = [this, option = static_cast<Option>(i)](MenuItem&) {
      options_.OptionMenuChosen(option);
    };
  }
  for (std::size_t i = 0; i < kPositionRadios.size(); ++i) {
    PositionMenuItem(static_cast<PanelPosition>(i)).OnClick = [this, position = static_cast<PanelPosition>(i)](
                                                                   MenuItem&) { options_.PositionMenuChosen(position); };
  }
  menuItems_.textColour.OnClick = [this](MenuItem&) { options_.ColourMenuChosen(PanelColour::Text); };
  menuItems_.backColour.OnClick = [this](MenuItem&) { options_.ColourMenuChosen(PanelColour::Background); };
}

// Returns a non-const reference from a const method because menuItems_ holds references, which
// constness does not reach. Every value not listed, ShowMiniModeAtStart included, falls to the
// default.
MenuItem& MainWindow::OptionMenuItem(Option option) const {
  switch (option) {
    case Option::StartPlayerAtStart:
      return menuItems_.startPlayerAtStart;
    case Option::ClosePlayerAtExit:
      return menuItems_.closePlayerAtExit;
    case Option::FadeOut:
      return menuItems_.stopWithFadeOut;
    case Option::StartClosePlayer:
      return menuItems_.useStartClose;
    case Option::BalloonHints:
      return menuItems_.showBalloons;
    default:
      return menuItems_.showMiniModeAtStart;
  }
}

MenuItem& MainWindow::PositionMenuItem(PanelPosition position) const {
  switch (position) {
    case PanelPosition::LeftTop:
      return menuItems_.leftTop;
    case PanelPosition::LeftBottom:
      return menuItems_.leftBottom;
    case PanelPosition::RightTop:
      return menuItems_.rightTop;
    case PanelPosition::RightBottom:
      return menuItems_.rightBottom;
    default:
      return menuItems_.center;
  }
}

// Reads the panel's check box, not its menu twin. OptionMenuChecked reads the twin, and the two
// are set separately.
bool MainWindow::OptionChecked(Option option) const {
  return Controls().Widget<CheckItemControl>(CheckOf(option)).Checked();
}

void MainWindow::SetOptionChecked(Option option, bool checked) {
  Controls().Widget<CheckItemControl>(CheckOf(option)).SetChecked(checked);
}

bool MainWindow::OptionMenuChecked(Option option) const { return OptionMenuItem(option).Checked(); }

void MainWindow::SetOptionMenuChecked(Option option, bool checked) { OptionMenuItem(option).SetChecked(checked); }

// SetUpOptions sets the spinner's range once, from kBalloonHintsTimerMin to kBalloonHintsTimerMax,
// and its start position to kBalloonHintsTimerDefault.
int MainWindow::BalloonTime() const {
  return static_cast<int>(::SendMessageW(Controls().UpDown(Control::BalloonTimeSpinner), UDM_GETPOS32, 0, 0));
}

void MainWindow::SetBalloonTime(int value) {
  ::SendMessageW(Controls().UpDown(Control::BalloonTimeSpinner), UDM_SETPOS32, 0, value);
}

// Switches both the spinner's own window and its up-down arrows, so the value can be changed
// through neither while it is disabled.
void MainWindow::EnableBalloonTime(bool enabled) {
  ::EnableWindow(Controls().Handle(Control::BalloonTimeSpinner), enabled);
  ::EnableWindow(Controls().UpDown(Control::BalloonTimeSpinner), enabled);
}

// The box matches without regard to letter case, as Windows matches file names.
void MainWindow::ShowLanguage(const std::string& name) {
  // The box holds wide strings, so the narrow name is widened through the system code page before
  // the search.
  const std::wstring wide = codePage_.ToWide(name);
  const HWND box = Controls().Handle(Control::LanguageBox);
  // A start index of -1 searches the whole list from the top. When the name is not found (CB_ERR),
  // selection -1 clears the box rather than leaving the previous language shown.
  const LRESULT entry = ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(wide.c_str()));
  ::SendMessageW(box, CB_SETCURSEL, entry == CB_ERR ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(entry), 0);
}

// Returns the first checked radio in array order, or nothing when none is checked.
std::optional<PanelPosition> MainWindow::CheckedPositionRadio() const {
  for (std::size_t i = 0; i < kPositionRadios.size(); ++i) {
    if (::SendMessageW(Controls().Handle(kPositionRadios[i]), BM_GETCHECK, 0, 0) == BST_CHECKED) {
      return static_cast<PanelPosition>(i);
    }
  }
  return std::nullopt;
}

// Sets every radio explicitly because BM_SETCHECK changes only the button it is sent to.
// Afterwards exactly the radio of the given position is checked.
void MainWindow::CheckPositionRadio(PanelPosition position) {
  for (const Control radio : kPositionRadios) {
    ::SendMessageW(Controls().Handle(radio), BM_SETCHECK, radio == RadioOf(position) ? BST_CHECKED : BST_UNCHECKED,
                   0);
  }
}

void MainWindow::SetPositionMenuChecked(PanelPosition position, bool checked) {
  PositionMenuItem(position).SetChecked(checked);
}

void MainWindow::ShowSwatch(PanelColour swatch, Colour colour) {
  Controls().Widget<ColourSwatch>(SwatchOf(swatch)).SetColour(ScreenColour(colour));
}

std::optional<Colour> MainWindow::ChooseColour(Colour initial) {
  // The chooser's sixteen custom colours last for the session, as users expect.
  static std::array<COLORREF, 16> custom{};
  // Zero-initialised, so every field not set below stays null or zero.
  CHOOSECOLORW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = Handle();
  chooser.rgbResult = ScreenColour(initial);
  chooser.lpCustColors = custom.data();
  // CC_RGBINIT makes rgbResult the starting colour, and CC_FULLOPEN shows the custom-colour part
  // at once.
  chooser.Flags = CC_RGBINIT | CC_FULLOPEN;
  // Cancel and a dialog failure both yield nothing; only OK returns the picked colour.
  if (!ChooseColourDialog(&chooser)) return std::nullopt;
  return chooser.rgbResult;
}

// LB_ERR means no row is selected; otherwise the result is the zero-based row index.
std::optional<int> MainWindow::SelectedEntry(ActionListBox list) const {
  const LRESULT selected = ::SendMessageW(Controls().Handle(ListOf(list)), LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return std::nullopt;
  return static_cast<int>(selected);
}

// Redraw is off while the list is rebuilt, so the box does not repaint once per added row.
// InvalidateRect is needed because turning WM_SETREDRAW back on does not itself repaint.
void MainWindow::ShowEntries(ActionListBox list, std::span<const Action> entries, std::optional<int> selected) {
  const HWND box = Controls().Handle(ListOf(list));
  ::SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(box, LB_RESETCONTENT, 0, 0);
  // Rows are added in the order of entries, each showing the usedListName of the action's table
  // row, in both lists. The selected index then counts these rows; none selects -1, which clears
  // the selection.
  for (const Action action : entries) {
    const std::wstring name(RowOf(action).usedListName);
    ::SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  ::SendMessageW(box, LB_SETCURSEL, selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1), 0);
  ::SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(box, nullptr, TRUE);
}

// Basic picks the basic panel; any other value slides in the MiniMode panel.
void MainWindow::SlideIn(OptionsPanel panel) {
  SlideIn(panel == OptionsPanel::Basic ? basicOptions_ : miniModeOptions_);
}

}  // namespace zelvar
