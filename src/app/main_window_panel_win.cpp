// The main window and the MiniMode panel: what the panel shows, in which colours and
// where, from the settings and the used list, and what a drag of the panel leaves in
// the settings.
#include "app/decimal_text.h"
#include "app/main_window_win.h"
#include "app/panel_captions.h"
#include "widgets/screen_colour_win.h"

namespace zelvar {

void MainWindow::AttachPanel(MiniModePanel& panel) {
  panel_ = &panel;
  panel.SetPopupMenu(&trayMenu_);
  panel.OnShow = [this](Component&) { trayIcon_.HideTaskbarButton(); };
  panel.OnDragged = [this](ScreenPoint topLeft, PanelPosition position) { options_.PanelDragged(topLeft, position); };
  logic_.startupSteps.BuildMiniMode = [this] { BuildPanelAtStart(); };
  options_.steps.BuildMiniMode = [this] { BuildPanel(); };
  options_.steps.PlaceMiniMode = [this] { panel_->PlaceAt(logic_.CurrentSettings().MiniModePosition); };
  options_.steps.RecolourMiniMode = [this] { RecolourPanel(); };
}

// The place the panel was left at comes first, so that a corner is taken on the monitor
// the user left the panel on; a place no monitor shows any more is brought into view.
void MainWindow::BuildPanelAtStart() {
  FillPanel();
  const Settings& settings = logic_.CurrentSettings();
  panel_->MoveTo({ReadDecimal(settings.MiniModeLeft).value_or(0), ReadDecimal(settings.MiniModeTop).value_or(0)});
  panel_->PlaceAt(settings.MiniModePosition);
}

void MainWindow::BuildPanel() {
  FillPanel();
  panel_->PlaceAt(logic_.CurrentSettings().MiniModePosition);
}

void MainWindow::FillPanel() {
  RecolourPanel();
  panelActions_ = options_.Lists().Used();
  ShowPanelCaptions();
}

void MainWindow::ShowPanelCaptions() {
  if (!panel_) return;
  const HotkeySlots entries = EntryValues();
  panel_->ShowCaptions(PanelCaptions(panelActions_, texts_, [&](Action action) {
    return hotkeyText_.FormatHotkey(entries[NumberOf(action) - 1]);
  }));
}

void MainWindow::RecolourPanel() {
  const Settings& settings = logic_.CurrentSettings();
  panel_->SetColours(ScreenColour(PanelColourOf(settings, PanelColour::Text)),
                     ScreenColour(PanelColourOf(settings, PanelColour::Background)));
}

}  // namespace zelvar
