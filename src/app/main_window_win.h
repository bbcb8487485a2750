#pragma once
// The main window: the hotkey grid, the options side bar with its two slide-out
// panels, the menu bar, and the members that do the program's work (the player
// controller, the hotkey manager, the tray icon and its menu, the timers). It is the
// view the main window's logic works through.
#include <array>
#include <functional>

#include "app/main_window_menus_win.h"
#include "lang/language_texts.h"
#include "app/main_window_logic.h"
#include "app/main_window_view.h"
#include "app/start_with_windows_win.h"
#include "hotkeys/hotkey_manager_win.h"
#include "widgets/popup_menu_win.h"
#include "player/player_controller_win.h"
#include "platform/window_timer.h"
#include "tray/tray_icon.h"
#include "widgets/menu_bar_win.h"
#include "widgets/picture_win.h"
#include "widgets/table_form_win.h"
#include "widgets/tool_panel_tab_win.h"
#include "widgets/tool_panel_win.h"

namespace zelvar {

class AboutWindow;

class MainWindow final : public TableForm, public MainWindowView {
 public:
  // The About window must outlive this one.
  explicit MainWindow(AboutWindow& about);
  ~MainWindow() override;

  // Hidden, with every control and menu; its members start with it.
  bool CreateWindowAndControls();

  MainWindowLogic& Logic() noexcept { return logic_; }
  TrayIcon& Tray() noexcept { return trayIcon_; }
  PopupMenu& TrayMenu() noexcept { return trayMenu_; }

  // MainWindowView
  bool Checked(CheckItem item) const override;
  void SetChecked(CheckItem item, bool checked) override;
  bool MainWindowActive() const override;
  void ShowMainWindow() override;
  void HideMainWindow() override;
  void ShowMiniModePanel() override;
  void HideMiniModePanel() override;
  void MinimizeMiniModePanel() override;
  void HideTaskbarButton() override;
  void HideBalloon() override;
  void ShowMessage(const std::wstring& text) override;
  void SaveHotkeys() override;
  void CommitOptions() override;
  void ShowAbout() override;
  void EndProgram() override;
  void AnnounceTrack() override;

 protected:
  std::vector<HWND> CreateExtraHosts() override;
  void PlaceExtras(UINT dpi) override;
  void PaintFace(HDC dc, const RECT& client) override;
  void Command(UINT id) override;
  void ContextMenu(POINT at) override;
  void OnCloseRequested() override;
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
  void OnGridEdited();
  // Opens a panel of the side bar, or closes it when it is out.
  void ToggleOptionsPanel(int tab);
  void SlideIn(ToolPanel& panel);
  MenuItem& MenuItemOf(CheckItem item) const;

  AboutWindow& about_;

  // Non-visual members, made before the window.
  BuiltInTexts texts_;
  PlayerController player_{this, "player"};
  HotkeyManager hotkeys_{this, "hotkeys"};
  PopupMenu trayMenu_{this, "trayMenu"};
  TrayMenuItems trayItems_;
  TrayIcon trayIcon_{this, "trayIcon"};
  MenuBar menuBar_{this, "menuBar"};
  MenuBarItems menuItems_;
  WindowTimer indicatorTimer_;
  WindowTimer balloonTimer_;
  MainWindowLogic logic_{*this, player_, texts_};
  StartWithWindowsItem startWithWindows_{texts_, [this](const std::wstring& text) { ShowMessage(text); }};

  ToolPanel basicOptions_{L"Basic Options"};
  ToolPanel miniModeOptions_{L"MiniMode Options"};
  ToolPanelTab optionsTabs_{{&basicOptions_, &miniModeOptions_}};

  ScaledPicture background_;
  ScaledPicture title_;
  // The Control menu's glyphs in image-list order: next, play/pause, previous, repeat,
  // stop, shuffle.
  std::array<ScaledPicture, 6> glyphs_;
};

}  // namespace zelvar
