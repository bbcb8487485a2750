#pragma once
// The main window Form3: the hotkey grid, the options side bar with its two slide-out
// panels, the menu bar, and the members that do the program's work (the player
// controller, the hotkey manager, the tray icon and its menu, the timers). It is the
// view the main window's logic works through.
#include <array>
#include <functional>

#include "app/form3_menus_win.h"
#include "app/language_texts.h"
#include "app/main_window_logic.h"
#include "app/main_window_view.h"
#include "hotkeys/hot_key_manager.h"
#include "platform/popup_menu.h"
#include "player/win_amp_ctr.h"
#include "tray/simple_timer.h"
#include "tray/tray_icon.h"
#include "widgets/menu_bar_win.h"
#include "widgets/picture_win.h"
#include "widgets/table_form_win.h"
#include "widgets/tool_panel_tab_win.h"
#include "widgets/tool_panel_win.h"

namespace zelvar {

class TForm4;

class TForm3 final : public TableForm, public MainWindowView {
 public:
  // The About window must outlive this one.
  explicit TForm3(TForm4& about);
  ~TForm3() override;

  // Hidden, with every control and menu; its members start with it.
  bool CreateWindowAndControls();

  MainWindowLogic& Logic() noexcept { return logic_; }
  TTrayIcon& Tray() noexcept { return TrayIcon1; }
  PopupMenu& TrayMenu() noexcept { return PopupMenu1; }

  // MainWindowView
  bool Checked(CheckItem item) const override;
  void SetChecked(CheckItem item, bool checked) override;
  bool Form3Active() const override;
  void ShowForm3() override;
  void HideForm3() override;
  void ShowApplicationForm() override;
  void HideApplicationForm() override;
  void MinimizeApplicationForm() override;
  void HideTaskbarButton() override;
  void HideBalloon() override;
  void ShowMessage(const std::wstring& text) override;
  void SaveHotKeys() override;
  void CommitOptions() override;
  void ShowAbout() override;
  void EndProgram() override;
  void WinAmpCtr1TrackChange() override;

 protected:
  std::vector<HWND> CreateExtraHosts() override;
  void PlaceExtras(UINT dpi) override;
  void PaintFace(HDC dc, const RECT& client) override;
  void Command(UINT id) override;
  void ContextMenu(POINT at) override;
  void FormClose() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BindControls();
  void BindMenus();
  void SetUpGrid();
  void SetUpOptions();
  void SetUpTray();
  // Registers the grid's combinations anew and hands their ids to the logic.
  void RegisterGrid();
  // Any edit in any entry of the grid.
  void HotKey2Change();
  // Opens a panel of the side bar, or closes it when it is out.
  void ToolPanelTab1Click(int tab);
  void SlideIn(ToolPanel& panel);
  MenuItem& MenuItemOf(CheckItem item) const;

  TForm4& about_;

  // Non-visual members, made before the window.
  BuiltInTexts texts_;
  TWinAmpCtr WinAmpCtr1{this, "WinAmpCtr1"};
  THotKeyManager HotKeyManager1{this, "HotKeyManager1"};
  PopupMenu PopupMenu1{this, "PopupMenu1"};
  PopupMenu1Items popupItems_;
  TTrayIcon TrayIcon1{this, "TrayIcon1"};
  MenuBar MainMenu2{this, "MainMenu2"};
  MainMenu2Items menuItems_;
  TSimpleTimer Timer1;
  TSimpleTimer Timer2;
  MainWindowLogic logic_{*this, WinAmpCtr1, texts_};

  ToolPanel ToolPanel1{L"Basic Options"};
  ToolPanel ToolPanel2{L"MiniMode Options"};
  ToolPanelTab ToolPanelTab1{{&ToolPanel1, &ToolPanel2}};

  ScaledPicture background_;
  ScaledPicture title_;
  // The Control menu's glyphs in image-list order: next, play/pause, previous, repeat,
  // stop, shuffle.
  std::array<ScaledPicture, 6> glyphs_;
};

}  // namespace zelvar
