/*
 * Builds and runs the main window. The constructor wires the files, hotkey operations, tray and
 * menus to one another, and CreateWindowAndControls then creates the control table, attaches the
 * menu bar, and binds buttons, menu items, hotkey entries and timers to MainWindowLogic,
 * OptionsLogic or HotkeyFileOperations. The parts outside the table (the options tab strip, its
 * two slide-out panels and the menu glyphs) are made in CreateExtraHosts and resized per DPI in
 * PlaceExtras. The MainWindowView methods map check items onto the check box and menu items, and
 * show/hide calls onto the window, tray icon and application object. HandleMessage adds
 * session-end writing and glyph measuring and drawing to the table form's handling.
 */
#include "app/main_window_win.h"

#include <commctrl.h>

#include <utility>

#include "app/main_window_layout_win.h"
#include "app/about_window_win.h"
#include "hotkeys/hotkey_entry.h"
#include "platform/application.h"
#include "platform/icon.h"
#include "widgets/check_item_win.h"
#include "widgets/picture_box_win.h"
#include "widgets/picture_resource_win.h"
#include "widgets/picture_scaling.h"

namespace zelvar {
namespace {

using main_window_layout::Control;
using main_window_layout::HotkeyEntry;

// Given to CreateTable as the id of the table's first control.
constexpr int kFirstControlId = 100;
constexpr unsigned kTimerInterval = 1000;
// The width and height each glyph of the strip is scaled to.
constexpr int kGlyphSize = 16;

ScaledPicture DesignPicture(const wchar_t* resource, int width, int height) {
  return ScaledPicture(PictureResource(resource), width, height);
}

}  // namespace

// Members are built in declaration order, not in the order of this list. settingsFile_ and
// hotkeyFile_ use files_, texts_, bindings_ and hotkeyText_; trayItems_ and menuItems_ use
// trayMenu_ and menuBar_. All of these are declared earlier in the class, so moving a declaration
// can hand them unbuilt objects.
MainWindow::MainWindow(AboutWindow& about, LocatedFilePlaces located, NotifyIconShell& shell)
    : TableForm("mainWindow"),
      about_(about),
      places_(std::move(located.places)),
      tellPlaces_(located.dataFolderMade),
      settingsFile_(places_.folder + kSettingsFileName, files_, texts_,
                    [this](const std::wstring& text) { ShowMessage(text); }),
      hotkeyFile_(places_.folder + kHotkeyFileName, files_, *this, bindings_, {hotkeyText_, codePage_}, texts_),
      trayItems_(BuildTrayMenu(trayMenu_)),
      trayIcon_(this, "trayIcon", shell),
      menuItems_(BuildMenuBar(menuBar_)),
      indicatorTimer_(kTimerInterval),
      balloonTimer_(kTimerInterval) {}

MainWindow::~MainWindow() = default;

bool MainWindow::CreateWindowAndControls() {
  // Caption and system menu only, with no sizing border or maximise box, so the client area keeps
  // the layout's fixed kClient size.
  const TableFormLook look{L"ZelvarMain", WS_CAPTION | WS_SYSMENU, 0, main_window_layout::kClient, menuBar_.Handle()};
  const std::vector<ControlPlan> table = main_window_layout::Controls();
  // On failure nothing is bound and the indicator timer never starts.
  if (!CreateTable(look, L"Zelvar", table, kFirstControlId)) return false;
  menuBar_.AttachTo(Handle());
  Controls().Widget<PictureBox>(Control::TitlePicture).SetPicture(&title_);
  // The grid, options and bindings all address controls of the table, so they come after
  // CreateTable.
  SetUpGrid();
  SetUpOptions();
  BindControls();
  BindMenus();
  BindOptionControls();
  BindOptionMenus();
  BindSteps();
  SetUpTray();
  SetUpBindingTips();
  SetUpTrackNotices();

  hotkeys_.OnHotkeyPressed = [this](HotkeyValue Hotkey, std::uint16_t Index) {
    logic_.OnHotkeyPressed(Hotkey, Index);
  };
  // ShowTrackTip reads the player-running check box, so it runs after the indicator refresh in the
  // same tick.
  indicatorTimer_.SetOnTimer([this](WindowTimer&) {
    logic_.RefreshPlayerIndicator();
    ShowTrackTip();
  });
  // Started last, once every handler its ticks reach has been bound.
  indicatorTimer_.SetEnabled(true);
  return true;
}

std::vector<HWND> MainWindow::CreateExtraHosts() {
  // Covers the client width to the right of kFaceLeft, where PaintFace draws it, and the full
  // client height.
  background_ = DesignPicture(L"BACKGROUND", main_window_layout::kClient.cx - main_window_layout::kFaceLeft,
                              main_window_layout::kClient.cy);
  title_ = DesignPicture(L"TITLE", 33, 33);
  // The strip holds square frames side by side, each as wide as the strip is high, and frame i
  // starts at column i × height. For example, in a 48-pixel-high strip, frame 2 spans columns 96
  // to 143. If the resource does not load, the glyphs stay default-constructed.
  if (std::optional<Image> strip = LoadPictureResource(L"GLYPHS")) {
    const int master = strip->height;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
      glyphs_[i] = ScaledPicture(CropColumns(*strip, static_cast<int>(i) * master, master), kGlyphSize, kGlyphSize);
    }
  }
  // Created with an empty rectangle; PlaceExtras sizes and positions it for the DPI.
  optionsTabs_.CreateIn(Handle(), 0, PixelRect{}, WS_TABSTOP | WS_GROUP);
  optionsTabs_.OnTabClick = [this](int tab) { ToggleOptionsPanel(tab); };
  for (ToolPanel* panel : {&basicOptions_, &miniModeOptions_}) {
    panel->CreateIn(Handle());
    panel->OnCloseClick = [this](ToolPanel& sender) { SlideIn(sender); };
  }
  // The two panels' pages are handed back to the table form as extra host windows.
  return {basicOptions_.Page(), miniModeOptions_.Page()};
}

void MainWindow::PlaceExtras(UINT dpi) {
  const PixelRect strip = ScaleToDpi(main_window_layout::kTabStrip, dpi);
  ::SetWindowPos(optionsTabs_.Handle(), nullptr, strip.x, strip.y, strip.width, strip.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(optionsTabs_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Fonts().normal.get()), TRUE);
  for (ToolPanel* panel : {&basicOptions_, &miniModeOptions_}) {
    panel->Place(ScaleToDpi(main_window_layout::kPanel, dpi), Fonts().bold.get(), dpi);
  }
  // The menu measures its items anew for the glyphs' new size.
  const std::pair<MenuItem*, std::size_t> glyphOf[] = {
      {&menuItems_.next, 0},      {&menuItems_.playPause, 1}, {&menuItems_.previous, 2},
      {&menuItems_.repeat, 3}, {&menuItems_.stop, 4},      {&menuItems_.shuffle, 5},
  };
  // Repeated on each call with the current DPI, so the items get the glyph pictures anew at every
  // size.
  for (const auto& [item, glyph] : glyphOf) menuBar_.SetItemPicture(*item, glyphs_[glyph]);
}

void MainWindow::PaintFace(HDC dc, const RECT& client) {
  TableForm::PaintFace(dc, client);
  // Drawn over the base face only when the resource loaded, at the top edge and at kFaceLeft
  // scaled to the current DPI.
  if (background_) background_.At(Dpi()).Draw(dc, ScaleToDpi(main_window_layout::kFaceLeft, Dpi()), 0);
}

void MainWindow::SetUpGrid() {
  for (const ActionRow& row : ActionTable()) {
    const HWND entry = Controls().Handle(HotkeyEntry(row.action));
    // HKM_SETRULES takes the forbidden modifier combinations in wParam and, in the low word of
    // lParam, the modifiers the control uses instead when the user types a forbidden combination.
    const EntryRules rules = EntryRulesSubstituting(row.substituteModifiers);
    ::SendMessageW(entry, HKM_SETRULES, rules.invalidCombinations, MAKELPARAM(rules.substituteModifiers, 0));
    ::SendMessageW(entry, HKM_SETHOTKEY, ToEntryHotkey(row.initialHotkey), 0);
    // Every EN_CHANGE from any entry saves the hotkey file through OnGridEdited.
    Controls().Bind(HotkeyEntry(row.action), [this](WORD notification) {
      if (notification == EN_CHANGE) OnGridEdited();
    });
  }
  // Fitted to their texts once the start-up has applied the language.
}

void MainWindow::SetUpOptions() {
  const HWND spinner = Controls().UpDown(Control::BalloonTimeSpinner);
  ::SendMessageW(spinner, UDM_SETRANGE32, kBalloonHintsTimerMin, kBalloonHintsTimerMax);
  ::SendMessageW(spinner, UDM_SETPOS32, 0, kBalloonHintsTimerDefault);
  Controls().Widget<PictureBox>(Control::LanguagePicture).SetPicture(&languagePicture_);
}

void MainWindow::BindControls() {
  const auto onClick = [this](Control control, auto handler) {
    Controls().Bind(control, [handler](WORD notification) {
      if (notification == BN_CLICKED) handler();
    });
  };
  onClick(Control::PlayerRunningCheck, [this] { logic_.PlayerRunningCheckClicked(); });
  onClick(Control::ShowHideButton, [this] { logic_.ToggleMainWindow(); });
  onClick(Control::ExitButton, [this] { logic_.ExitProgram(); });
  // Buttons and menu items pass true. The grid edit and SaveHotkeys pass false, the path the view
  // interface documents as not asking for a file name.
  onClick(Control::SaveHotkeysButton, [this] { hotkeyFile_.Save(true); });
  onClick(Control::LoadHotkeysButton, [this] { hotkeyFile_.Load(true); });
  startWithWindows_.Bind(Controls());
}

void MainWindow::BindMenus() {
  // Wraps a parameterless handler as a click handler; the clicked item is not passed on.
  const auto bind = [](MenuItem& item, auto handler) { item.OnClick = [handler](MenuItem&) { handler(); }; };
  MenuBarItems& m = menuItems_;
  bind(m.startPlayer, [this] { logic_.StartPlayerFromMenu(); });
  bind(m.closePlayer, [this] { logic_.ClosePlayerFromMenu(); });
  bind(m.miniMode, [this] { logic_.ToggleMiniMode(); });
  // The File and tray player-running items go to PlayerRunningItemClicked, while the check box
  // goes to PlayerRunningCheckClicked.
  bind(m.playerRunning, [this] { logic_.PlayerRunningItemClicked(); });
  bind(m.exitProgram, [this] { logic_.ExitProgram(); });
  bind(m.clearHotkeys, [this] { hotkeyFile_.Clear(); });
  bind(m.saveHotkeys, [this] { hotkeyFile_.Save(true); });
  bind(m.loadHotkeys, [this] { hotkeyFile_.Load(true); });
  bind(m.playPause, [this] { logic_.PlayPauseClicked(); });
  bind(m.stop, [this] { logic_.StopClicked(); });
  bind(m.previous, [this] { logic_.PreviousTrack(); });
  bind(m.next, [this] { logic_.NextTrack(); });
  bind(m.repeat, [this] { logic_.ToggleRepeat(); });
  bind(m.shuffle, [this] { logic_.ToggleShuffle(); });
  bind(m.about, [this] { logic_.OpenAbout(); });
  // The About window serves Home Page, not the logic.
  bind(m.homePage, [this] { about_.OpenHomePage(); });

  TrayMenuItems& p = trayItems_;
  bind(p.mainWindow, [this] { logic_.ToggleMainWindow(); });
  bind(p.miniMode, [this] { logic_.ToggleMiniMode(); });
  bind(p.playerRunning, [this] { logic_.PlayerRunningItemClicked(); });
  bind(p.about, [this] { logic_.OpenAbout(); });
  bind(p.exitProgram, [this] { logic_.ExitProgram(); });
}

void MainWindow::SetUpTray() {
  trayIcon_.SetHint(L"Zelvar");
  // Loads icon resource 1 of this module, sized for the system DPI.
  const UniqueIcon icon = LoadSmallIcon(::GetModuleHandleW(nullptr), 1, SystemDpi());
  trayIcon_.SetIcon(icon.get());
  trayIcon_.SetIconVisible(true);
  trayIcon_.SetPopupMenu(&trayMenu_);
  trayIcon_.SetMinimizeToTray(true);
  // A click on the icon shows or hides the main window, like the tray menu's main window item.
  trayIcon_.OnClick = [this](Component&) { logic_.ToggleMainWindow(); };
}

void MainWindow::OnGridEdited() {
  // The new combination's name may be longer than the entry.
  Refit();
  // Each change to an entry writes the hotkey file at once, with no dialog.
  hotkeyFile_.Save(false);
}

// Tab 0 is the basic panel and any other tab the MiniMode panel. At most one panel is out, because
// opening one first slides the other in. For example, with Basic out, tab 1 slides Basic in and
// MiniMode out, and a second click on tab 1 slides MiniMode in.
void MainWindow::ToggleOptionsPanel(int tab) {
  ToolPanel& chosen = tab == 0 ? basicOptions_ : miniModeOptions_;
  ToolPanel& other = tab == 0 ? miniModeOptions_ : basicOptions_;
  if (chosen.IsOut()) {
    chosen.SlideIn();
  } else {
    if (other.IsOut()) other.SlideIn();
    chosen.SlideOut();
  }
  // Refreshed after every change, so the strip shows which panel is out.
  optionsTabs_.Refresh();
}

void MainWindow::SlideIn(ToolPanel& panel) {
  panel.SlideIn();
  optionsTabs_.Refresh();
}

// PlayerRunningCheck is a check box, not a menu item. Checked and SetChecked handle it before
// calling here, so the default serves FilePlayerRunning.
MenuItem& MainWindow::MenuItemOf(CheckItem item) const {
  switch (item) {
    case CheckItem::TrayMainWindow:
      return trayItems_.mainWindow;
    case CheckItem::TrayMiniMode:
      return trayItems_.miniMode;
    case CheckItem::TrayPlayerRunning:
      return trayItems_.playerRunning;
    case CheckItem::FileMiniMode:
      return menuItems_.miniMode;
    default:
      return menuItems_.playerRunning;
  }
}

bool MainWindow::Checked(CheckItem item) const {
  if (item == CheckItem::PlayerRunningCheck) return Controls().Widget<CheckItemControl>(Control::PlayerRunningCheck).Checked();
  return MenuItemOf(item).Checked();
}

void MainWindow::SetChecked(CheckItem item, bool checked) {
  if (item == CheckItem::PlayerRunningCheck) {
    Controls().Widget<CheckItemControl>(Control::PlayerRunningCheck).SetChecked(checked);
  } else {
    MenuItemOf(item).SetChecked(checked);
  }
}

bool MainWindow::MainWindowActive() const { return Active(); }

void MainWindow::ShowMainWindow() { Show(); }

void MainWindow::HideMainWindow() { Hide(); }

void MainWindow::ShowMiniModePanel() { trayIcon_.ShowApplicationForm(); }

void MainWindow::HideMiniModePanel() { trayIcon_.HideApplicationForm(); }

void MainWindow::MinimizeMiniModePanel() {
  // The message loop then starts with the application minimised instead of the panel.
  Application& application = Application::Instance();
  application.SetShowMainForm(false);
  application.Minimize();
}

void MainWindow::HideTaskbarButton() { trayIcon_.HideTaskbarButton(); }

// The box is owned by the window only while the window is visible; otherwise it has no owner. The
// call blocks until the user dismisses the box.
void MainWindow::ShowMessage(const std::wstring& text) {
  ::MessageBoxW(Visible() ? Handle() : nullptr, text.c_str(), Application::Instance().Title().c_str(),
                MB_OK | MB_ICONINFORMATION);
}

void MainWindow::SaveHotkeys() { hotkeyFile_.Save(false); }

void MainWindow::CommitOptions() { options_.Commit(); }

void MainWindow::ShowAbout() { about_.ShowAbout(); }

void MainWindow::EndProgram() { Application::Instance().Terminate(); }

void MainWindow::Command(UINT id) { menuBar_.Dispatch(id); }

// The tray menu is shared with the tray icon and the MiniMode panel, so this window is set as its
// popup component before each popup from here.
void MainWindow::ContextMenu(POINT at) {
  trayMenu_.SetPopupComponent(this);
  trayMenu_.Popup(Handle(), at);
}

void MainWindow::OnCloseRequested() { logic_.CloseBoxUsed(); }

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A tray program that starts with Windows is rarely ended with Exit: what the exit
  // command would write is written when the session ends, and the player is left alone.
  if (message == WM_QUERYENDSESSION) return TRUE;
  // A nonzero wParam means the session really ends. Zero means the end was cancelled, and nothing
  // is written.
  if (message == WM_ENDSESSION) {
    if (wParam) WriteFilesAtSessionEnd();
    return 0;
  }
  // The menu bar answers only for its picture items; all others fall through to the table form.
  if (message == WM_MEASUREITEM && menuBar_.MeasurePicture(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
    return TRUE;
  }
  if (message == WM_DRAWITEM && menuBar_.DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
    return TRUE;
  }
  return TableForm::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
