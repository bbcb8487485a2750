#pragma once
// The main window: the hotkey grid, the options side bar with its two slide-out
// panels, the menu bar, and the members that do the program's work (the player
// controller, the hotkey manager and bindings, the tray icon and its menu, the timers,
// the files and the language in use). It is the view the main window's logic, the
// options and the hotkey file operations work through.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/file_places_win.h"
#include "app/hotkey_file_operations.h"
#include "app/main_window_logic.h"
#include "app/main_window_menus_win.h"
#include "app/main_window_view.h"
#include "app/start_with_windows_win.h"
#include "app/options_logic.h"
#include "app/options_view.h"
#include "app/settings_file_store.h"
#include "app/track_notice.h"
#include "app/tray_notice_win.h"
#include "hotkeys/hotkey_bindings.h"
#include "hotkeys/hotkey_manager_win.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "lang/language_file.h"
#include "lang/language_folder_win.h"
#include "lang/language_keys.h"
#include "lang/language_switch.h"
#include "minimode/minimode_panel_win.h"
#include "platform/disk_files_win.h"
#include "platform/system_code_page_win.h"
#include "widgets/popup_menu_win.h"
#include "player/player_controller_win.h"
#include "platform/window_timer.h"
#include "tray/notify_icon_shell.h"
#include "tray/tray_icon.h"
#include "widgets/menu_bar_win.h"
#include "widgets/picture_win.h"
#include "widgets/table_form_win.h"
#include "widgets/tool_panel_tab_win.h"
#include "widgets/tool_panel_win.h"

namespace zelvar {

class AboutWindow;

class MainWindow final : public TableForm,
                         public MainWindowView,
                         public OptionsView,
                         public HotkeyFileView {
 public:
  // The About window must outlive this one. The files are read and written where
  // `located` says; the tray icon talks to `shell`.
  MainWindow(AboutWindow& about, LocatedFilePlaces located, NotifyIconShell& shell = SystemNotifyIconShell());
  ~MainWindow() override;

  // Hidden, with every control and menu; its members start with it.
  bool CreateWindowAndControls();

  MainWindowLogic& Logic() noexcept { return logic_; }
  // The language in use.
  const LanguageTexts& Texts() const noexcept { return texts_; }
  // What the entry of the action says beside it when its hotkey does not work; empty
  // while it works or has none.
  std::wstring BindingNote(Action action) const;
  PopupMenu& TrayMenu() noexcept { return trayMenu_; }
  // The MiniMode panel this window fills, colours and places; it must outlive this
  // window. Before start-up.
  void AttachPanel(MiniModePanel& panel);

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

  // OptionsView
  bool OptionChecked(Option option) const override;
  void SetOptionChecked(Option option, bool checked) override;
  bool OptionMenuChecked(Option option) const override;
  void SetOptionMenuChecked(Option option, bool checked) override;
  int BalloonTime() const override;
  void SetBalloonTime(int value) override;
  void EnableBalloonTime(bool enabled) override;
  void ShowLanguage(const std::string& name) override;
  std::optional<PanelPosition> CheckedPositionRadio() const override;
  void CheckPositionRadio(PanelPosition position) override;
  void SetPositionMenuChecked(PanelPosition position, bool checked) override;
  void ShowSwatch(PanelColour swatch, Colour colour) override;
  std::optional<Colour> ChooseColour(Colour initial) override;
  std::optional<int> SelectedEntry(ActionListBox list) const override;
  void ShowEntries(ActionListBox list, std::span<const Action> entries, std::optional<int> selected) override;
  void SlideIn(OptionsPanel panel) override;

  // HotkeyFileView
  HotkeySlots EntryValues() const override;
  void SetEntryValues(const HotkeySlots& values) override;
  void ShowBindings(const SlotBindings& bindings) override;
  bool Confirm(const std::wstring& question) override;
  std::optional<std::wstring> ChooseFileToSave() override;
  std::optional<std::wstring> ChooseFileToOpen() override;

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
  void BindOptionControls();
  void BindOptionMenus();
  void BindSteps();
  void SetUpGrid();
  void SetUpOptions();
  void SetUpTray();
  // Any edit in any entry of the grid.
  void OnGridEdited();
  // Opens a panel of the side bar, or closes it when it is out.
  void ToggleOptionsPanel(int tab);
  void SlideIn(ToolPanel& panel);
  MenuItem& MenuItemOf(CheckItem item) const;
  MenuItem& OptionMenuItem(Option option) const;
  MenuItem& PositionMenuItem(PanelPosition position) const;

  // The files and languages at start-up and at the end.
  void PrepareLanguageFiles();
  void LoadHotkeysAtStart();
  void FillLanguageBox();
  void LoadSettingsFile();
  void WriteFilesAtSessionEnd();
  void TellFileNotSaved(const std::optional<FileProblem>& problem);
  // The language chosen in the box, or the one before it again after Cancel.
  void LanguageChosen();
  void RestoreLanguage();
  // Every text of the language in use on the windows and menus.
  void ApplyLanguage();
  void ApplyCaption(LanguageTarget target, const std::wstring& text);
  void ShowLanguagePicture();
  // The menu item a language target names; none for the targets that are no menu item.
  MenuItem* MenuItemFor(LanguageTarget target) const;
  void TellTakenHotkeys();
  void SetUpBindingTips();

  // The MiniMode panel: what it shows, its colours and its place.
  void BuildPanelAtStart();
  void BuildPanel();
  void FillPanel();
  void ShowPanelCaptions();
  void RecolourPanel();

  // The track balloon and the tray icon's tip.
  void SetUpTrackNotices();
  void ShowTrackTip();

  AboutWindow& about_;

  // The files and the language in use.
  FilePlaces places_;
  bool tellPlaces_;
  DiskFiles disk_;
  FilesWithFallback files_{disk_, places_};
  LanguageFolderOnDisk languageFolder_{places_.languageFolder};
  SystemCodePage codePage_;
  LanguageFileTexts texts_;
  std::vector<std::wstring> languageNames_;  // the language box's entries
  std::optional<LanguageSwitch> language_;
  SettingsFileStore settingsFile_;

  // Non-visual members, made before the window.
  PlayerController player_{this, "player"};
  HotkeyManager hotkeys_{this, "hotkeys"};
  LayoutKeyNameSource keyNames_;
  HotkeyText hotkeyText_{keyNames_};
  HotkeyBindings bindings_{hotkeys_};
  HotkeyFileOperations hotkeyFile_;
  PopupMenu trayMenu_{this, "trayMenu"};
  TrayMenuItems trayItems_;
  TrayIcon trayIcon_;
  MenuBar menuBar_{this, "menuBar"};
  MenuBarItems menuItems_;
  WindowTimer indicatorTimer_;
  WindowTimer balloonTimer_;
  TrayNoticeBalloon noticeBalloon_{trayIcon_, balloonTimer_};
  MainWindowLogic logic_{*this, player_, texts_};
  StartWithWindowsItem startWithWindows_{texts_, [this](const std::wstring& text) { ShowMessage(text); }};
  OptionsLogic options_{*this, logic_.CurrentSettings()};
  TrackNotice trackNotice_{noticeBalloon_, *this, player_};
  MiniModePanel* panel_ = nullptr;
  // The actions the panel shows, as the last build took them from the used list.
  std::vector<Action> panelActions_;
  // Per action, why its hotkey does not work; empty while it works.
  std::array<std::wstring, kActionCount> bindingNotes_;
  UniqueWindow bindingTips_;

  ToolPanel basicOptions_{L"Basic Options"};
  ToolPanel miniModeOptions_{L"MiniMode Options"};
  ToolPanelTab optionsTabs_{{&basicOptions_, &miniModeOptions_}};

  ScaledPicture background_;
  ScaledPicture title_;
  ScaledPicture languagePicture_;
  // The Control menu's glyphs in image-list order: next, play/pause, previous, repeat,
  // stop, shuffle.
  std::array<ScaledPicture, 6> glyphs_;
};

}  // namespace zelvar
