/*
 * TForm3 is the main window. It creates every control from the Form3 layout table, then wires
 * controls, menus, tray icon, hotkeys and timers to the shared `logic_` object. It also answers
 * the calls that object makes back to query or change the window. Setup runs in a fixed order once
 * the table's controls exist. The options side bar is two sliding tool panels whose pages hold the
 * options controls, and every edit of a hotkey entry re-registers the whole grid.
 */
#include "app/form3_win.h"

#include <commctrl.h>

#include <utility>

#include "app/form3_layout_win.h"
#include "app/form4_win.h"
#include "hotkeys/hotkey_entry.h"
#include "platform/application.h"
#include "platform/icon.h"
#include "widgets/check_item_win.h"
#include "widgets/picture_box_win.h"
#include "widgets/picture_resource_win.h"
#include "widgets/picture_scaling.h"

namespace zelvar {
namespace {

// The first id CreateTable hands to the table's controls.
constexpr int kFirstControlId = 100;
constexpr unsigned kTimerInterval = 1000;
constexpr int kGlyphSize = 16;

ScaledPicture DesignPicture(const wchar_t* resource, int width, int height) {
  return ScaledPicture(LoadPictureResource(resource).value_or(Image{}), width, height);
}

}  // namespace

// PopupMenu1 and MainMenu2 are used while the item structs are built, so they must be constructed
// first; C++ orders this by declaration order in the class.
TForm3::TForm3(TForm4& about)
    : TableForm("Form3"),
      about_(about),
      popupItems_(BuildPopupMenu1(PopupMenu1)),
      menuItems_(BuildMainMenu2(MainMenu2)),
      Timer1(kTimerInterval),
      Timer2(kTimerInterval) {}

TForm3::~TForm3() = default;

bool TForm3::CreateWindowAndControls() {
  const TableFormLook look{L"ZelvarMain", WS_CAPTION | WS_SYSMENU, 0, form3_layout::kClient, MainMenu2.Handle()};
  const std::vector<ControlPlan> table = form3_layout::Controls();
  // Nothing below runs when the window or a control could not be made, because the lookups by name
  // need the table's controls.
  if (!CreateTable(look, L"Zelvar", table, kFirstControlId)) return false;
  MainMenu2.AttachTo(Handle());
  Controls().Widget<PictureBox>("Image2").SetPicture(&title_);
  SetUpGrid();
  SetUpOptions();
  BindControls();
  BindMenus();
  SetUpTray();

  // Set once the controls are bound; a pressed hotkey passes its combination and index to the
  // logic unchanged.
  HotKeyManager1.OnHotKeyPressed = [this](HotkeyValue HotKey, std::uint16_t Index) {
    logic_.HotKeyManager1HotKeyPressed(HotKey, Index);
  };
  // At start, the logic registers the grid through this hook, using whatever the entries show
  // then.
  logic_.startupSteps.LoadHotKeysAtStart = [this] { RegisterGrid(); };
  // From here on, Timer1 calls FormActivate once a second.
  Timer1.SetOnTimer([this](TSimpleTimer&) { logic_.FormActivate(); });
  Timer1.SetEnabled(true);
  // Its handler comes with the track notices; until then it holds.
  Timer2.SetEnabled(true);
  return true;
}

std::vector<HWND> TForm3::CreateExtraHosts() {
  // The background covers the client area right of the tab strip: 584 minus 24 gives 560 by 424
  // design pixels.
  background_ = DesignPicture(L"BACKGROUND", form3_layout::kClient.cx - form3_layout::kFaceLeft,
                              form3_layout::kClient.cy);
  title_ = DesignPicture(L"TITLE", 33, 33);
  if (std::optional<Image> strip = LoadPictureResource(L"GLYPHS")) {
    // The strip is a row of square glyphs as tall as the strip itself: with height 16, glyph 2
    // starts at column 32 and is 16 wide.
    const int master = strip->height;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
      glyphs_[i] = ScaledPicture(CropColumns(*strip, static_cast<int>(i) * master, master), kGlyphSize, kGlyphSize);
    }
  }
  // Starts with an empty rectangle; PlaceExtras gives it its place for the DPI.
  ToolPanelTab1.CreateIn(Handle(), 0, PixelRect{}, WS_TABSTOP | WS_GROUP);
  ToolPanelTab1.OnTabClick = [this](int tab) { ToolPanelTab1Click(tab); };
  for (ToolPanel* panel : {&ToolPanel1, &ToolPanel2}) {
    panel->CreateIn(Handle());
    panel->OnCloseClick = [this](ToolPanel& sender) { SlideIn(sender); };
  }
  // The two pages host the options controls: ToolPanel1's holds the basic page and ToolPanel2's
  // the MiniMode page, as the pages' Ok buttons in BindControls show.
  return {ToolPanel1.Page(), ToolPanel2.Page()};
}

void TForm3::PlaceExtras(UINT dpi) {
  // Runs for each DPI: the tab strip and the panels are placed from their design rectangles and
  // given this DPI's fonts.
  const PixelRect strip = ScaleToDpi(form3_layout::kTabStrip, dpi);
  ::SetWindowPos(ToolPanelTab1.Handle(), nullptr, strip.x, strip.y, strip.width, strip.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(ToolPanelTab1.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Fonts().normal.get()), TRUE);
  for (ToolPanel* panel : {&ToolPanel1, &ToolPanel2}) {
    panel->Place(ScaleToDpi(form3_layout::kPanel, dpi), Fonts().bold.get(), dpi);
  }
  // The menu measures its items anew for the glyphs' new size.
  const std::pair<MenuItem*, std::size_t> glyphOf[] = {
      {&menuItems_.Next1, 0},      {&menuItems_.PlayPause1, 1}, {&menuItems_.Previous1, 2},
      {&menuItems_.Repeatall1, 3}, {&menuItems_.Stop1, 4},      {&menuItems_.Shuffling1, 5},
  };
  for (const auto& [item, glyph] : glyphOf) MainMenu2.SetItemPicture(*item, glyphs_[glyph]);
}

void TForm3::PaintFace(HDC dc, const RECT& client) {
  TableForm::PaintFace(dc, client);
  // Drawn right of the tab strip, with the left edge scaled by the DPI; 24 design pixels become 36
  // at 144 DPI.
  if (background_) background_.At(Dpi()).Draw(dc, ScaleToDpi(form3_layout::kFaceLeft, Dpi()), 0);
}

void TForm3::SetUpGrid() {
  for (const ActionRow& row : ActionTable()) {
    const HWND entry = Controls().Handle(form3_layout::EntryName(row.action));
    // The row's substitute modifiers decide the rules: an Alt row turns a refused plain key into
    // Alt plus that key, while the four plain function-key rows pass 0.
    const EntryRules rules = EntryRulesSubstituting(row.substituteModifiers);
    ::SendMessageW(entry, HKM_SETRULES, rules.invalidCombinations, MAKELPARAM(rules.substituteModifiers, 0));
    ::SendMessageW(entry, HKM_SETHOTKEY, ToEntryHotkey(row.initialHotkey), 0);
    // A hotkey control reports each edit as EN_CHANGE, and each one re-registers the whole grid
    // through HotKey2Change.
    Controls().Bind(form3_layout::EntryName(row.action), [this](WORD notification) {
      if (notification == EN_CHANGE) HotKey2Change();
    });
  }
}

void TForm3::SetUpOptions() {
  Controls().Widget<CheckItemControl>("PCheck4").SetChecked(true);
  const HWND spinner = Controls().UpDown("SpinEdit1");
  ::SendMessageW(spinner, UDM_SETRANGE32, kBalloonHintsTimerMin, kBalloonHintsTimerMax);
  ::SendMessageW(spinner, UDM_SETPOS32, 0, kBalloonHintsTimerDefault);
  const HWND notUsed = Controls().Handle("ListBox2");
  // Every action starts in "Not used", in the list box's own sorted order, as in a default
  // ActionLists.
  for (const ActionRow& row : ActionTable()) {
    const std::wstring name(row.usedListName);
    ::SendMessageW(notUsed, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  ::SendMessageW(Controls().Handle("RadioButton5"), BM_SETCHECK, BST_CHECKED, 0);
  // The colours of the default settings, lime on black, until the settings are shown.
  Controls().Widget<ColourSwatch>("Shape1").SetColour(RGB(0, 255, 0));
  Controls().Widget<ColourSwatch>("Shape2").SetColour(RGB(0, 0, 0));
}

void TForm3::BindControls() {
  // Wraps a handler so it runs only on BN_CLICKED; other notifications from the same control are
  // ignored.
  const auto onClick = [this](std::string_view name, auto handler) {
    Controls().Bind(name, [handler](WORD notification) {
      if (notification == BN_CLICKED) handler();
    });
  };
  onClick("PCheck1", [this] { logic_.PCheck1Click(); });
  // "Use" runs the same logic as the tray's MainMenu item, and "Close" the same as Exit.
  onClick("Button16", [this] { logic_.MainMenu1Click(); });
  onClick("Button15", [this] { logic_.Exit1Click(); });
  // The "Ok" and "Mégse" buttons slide their own panel in.
  onClick("Button7", [this] { SlideIn(ToolPanel1); });
  onClick("Button9", [this] { SlideIn(ToolPanel1); });
  onClick("Button10", [this] { SlideIn(ToolPanel2); });
  onClick("Button17", [this] { SlideIn(ToolPanel2); });
}

void TForm3::BindMenus() {
  const auto bind = [](MenuItem& item, auto handler) { item.OnClick = [handler](MenuItem&) { handler(); }; };
  MainMenu2Items& m = menuItems_;
  bind(m.StartWinamp2, [this] { logic_.StartWinamp2Click(); });
  bind(m.CloseWinAmp1, [this] { logic_.CloseWinAmp1Click(); });
  bind(m.MiniMode2, [this] { logic_.MiniMode1Click(); });
  bind(m.WinAmpstarted1, [this] { logic_.WinAmpstarted1Click(); });
  bind(m.Close1, [this] { logic_.Exit1Click(); });
  bind(m.PlayPause1, [this] { logic_.PlayPause1Click(); });
  bind(m.Stop1, [this] { logic_.Stop1Click(); });
  bind(m.Previous1, [this] { logic_.Previous1Click(); });
  bind(m.Next1, [this] { logic_.Next1Click(); });
  bind(m.Repeatall1, [this] { logic_.Repeatall1Click(); });
  bind(m.Shuffling1, [this] { logic_.Shuffling1Click(); });
  bind(m.About2, [this] { logic_.About1Click(); });
  // This one item is handled by the about form, not by the logic.
  bind(m.DadariWorld1, [this] { about_.DadariWorld1Click(); });

  PopupMenu1Items& p = popupItems_;
  bind(p.MainMenu1, [this] { logic_.MainMenu1Click(); });
  bind(p.MiniMode1, [this] { logic_.MiniMode1Click(); });
  bind(p.StartWinAmp1, [this] { logic_.WinAmpstarted1Click(); });
  bind(p.About1, [this] { logic_.About1Click(); });
  bind(p.Exit1, [this] { logic_.Exit1Click(); });
}

void TForm3::SetUpTray() {
  TrayIcon1.SetHint(L"Zelvar");
  // Loads icon resource 1, sized for the system DPI rather than the window's.
  const UniqueIcon icon = LoadSmallIcon(::GetModuleHandleW(nullptr), 1, SystemDpi());
  TrayIcon1.SetIcon(icon.get());
  TrayIcon1.SetIconVisible(true);
  TrayIcon1.SetPopupMenu(&PopupMenu1);
  TrayIcon1.SetMinimizeToTray(true);
  // A click on the tray icon runs the same logic as the tray menu's MainMenu item.
  TrayIcon1.OnClick = [this](Component&) { logic_.MainMenu1Click(); };
}

void TForm3::RegisterGrid() {
  // Drops every combination first, so a changed or cleared entry leaves no stale registration.
  HotKeyManager1.DropAllCombinations();
  for (const ActionRow& row : ActionTable()) {
    const HWND entry = Controls().Handle(form3_layout::EntryName(row.action));
    const auto shown = static_cast<std::uint16_t>(::SendMessageW(entry, HKM_GETHOTKEY, 0, 0));
    const HotkeyValue value = FromEntryHotkey(shown);
    // An empty entry reads as 0 and gets id 0 without a registration; any other entry stores the
    // id the manager returns for its action.
    logic_.SetRegistrationId(row.action, value ? HotKeyManager1.RegisterCombination(value) : 0);
  }
}

void TForm3::HotKey2Change() { SaveHotKeys(); }

void TForm3::ToolPanelTab1Click(int tab) {
  ToolPanel& chosen = tab == 0 ? ToolPanel1 : ToolPanel2;
  ToolPanel& other = tab == 0 ? ToolPanel2 : ToolPanel1;
  // A second click on an open panel's tab closes it; otherwise the other panel closes first, so at
  // most one panel is out at a time.
  if (chosen.IsOut()) {
    chosen.SlideIn();
  } else {
    if (other.IsOut()) other.SlideIn();
    chosen.SlideOut();
  }
  ToolPanelTab1.Refresh();
}

void TForm3::SlideIn(ToolPanel& panel) {
  panel.SlideIn();
  ToolPanelTab1.Refresh();
}

MenuItem& TForm3::MenuItemOf(CheckItem item) const {
  switch (item) {
    case CheckItem::MainMenu1:
      return popupItems_.MainMenu1;
    case CheckItem::MiniMode1:
      return popupItems_.MiniMode1;
    case CheckItem::StartWinAmp1:
      return popupItems_.StartWinAmp1;
    case CheckItem::MiniMode2:
      return menuItems_.MiniMode2;
    default:
      // Any item not named above maps to the main menu's WinAmpstarted1; PCheck1 never reaches
      // here, since both callers test for it first.
      return menuItems_.WinAmpstarted1;
  }
}

bool TForm3::Checked(CheckItem item) const {
  // PCheck1 is a check box on the face, not a menu item, so it is read from the control.
  if (item == CheckItem::PCheck1) return Controls().Widget<CheckItemControl>("PCheck1").Checked();
  return MenuItemOf(item).Checked();
}

void TForm3::SetChecked(CheckItem item, bool checked) {
  if (item == CheckItem::PCheck1) {
    Controls().Widget<CheckItemControl>("PCheck1").SetChecked(checked);
  } else {
    MenuItemOf(item).SetChecked(checked);
  }
}

bool TForm3::Form3Active() const { return ::GetActiveWindow() == Handle(); }

void TForm3::ShowForm3() { Show(); }

void TForm3::HideForm3() { Hide(); }

void TForm3::ShowApplicationForm() { TrayIcon1.ShowApplicationForm(); }

void TForm3::HideApplicationForm() { TrayIcon1.HideApplicationForm(); }

void TForm3::MinimizeApplicationForm() {
  // The message loop then starts with the application minimised instead of the panel.
  Application& application = Application::Instance();
  application.SetShowMainForm(false);
  application.Minimize();
}

void TForm3::HideTaskbarButton() { TrayIcon1.HideTaskbarButton(); }

void TForm3::HideBalloon() { TrayIcon1.HideBalloon(); }

// The box is owned by the form only while the form is visible, so it never hangs off a hidden
// window; its title is the application's.
void TForm3::ShowMessage(const std::wstring& text) {
  ::MessageBoxW(Visible() ? Handle() : nullptr, text.c_str(), Application::Instance().Title().c_str(),
                MB_OK | MB_ICONINFORMATION);
}

// The hotkey file comes with the hotkey bindings; until then the grid is registered anew.
void TForm3::SaveHotKeys() { RegisterGrid(); }

// The commit of the option controls comes with the settings file.
void TForm3::CommitOptions() {}

void TForm3::ShowAbout() { about_.ShowAbout(); }

void TForm3::EndProgram() { Application::Instance().Terminate(); }

// The track balloon comes with the track notices.
void TForm3::WinAmpCtr1TrackChange() {}

// WM_COMMAND ids from the menu bar go to MainMenu2, which finds the item.
void TForm3::Command(UINT id) { MainMenu2.Dispatch(id); }

void TForm3::ContextMenu(POINT at) {
  PopupMenu1.SetPopupComponent(this);
  PopupMenu1.Popup(Handle(), at);
}

void TForm3::FormClose() { logic_.FormClose(); }

LRESULT TForm3::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Owner-draw messages for menu pictures are tried here first; any the menu does not claim go on
  // to the base form.
  if (message == WM_MEASUREITEM && MainMenu2.MeasurePicture(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
    return TRUE;
  }
  if (message == WM_DRAWITEM && MainMenu2.DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
    return TRUE;
  }
  return TableForm::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
