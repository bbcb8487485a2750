#pragma once
// The main window in process, started as the program starts it, in a folder of its own
// prepared for each test: its files beside it, the MiniMode panel made first, message
// boxes answered and recorded, and the tray icon's calls to the shell recorded.
#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/about_window_win.h"
#include "app/action_table.h"
#include "app/main_window_layout_win.h"
#include "app/main_window_win.h"
#include "minimode/minimode_panel_win.h"
#include "support/message_box_watcher_win.h"
#include "tray/tray_test_support.h"

namespace zelvar::test {

// The Options menu's place in the menu bar.
inline constexpr int kOptionsMenu = 2;

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::wstring TextOfWindow(HWND window);

// What a first start writes, as the program's own formats give it.
std::string DefaultHotkeyFile();
std::string DefaultSettingsFile();

class MainWindowInFolderTest : public ::testing::Test {
 protected:
  explicit MainWindowInFolderTest(const std::wstring& folderName);
  void TearDown() override;

  // The three files a later start finds.
  void WriteDefaults();
  // The program's start-up in the folder; called again, the start after the end of the
  // run before.
  void Start();

  HWND ControlHandle(main_window_layout::Control control) const;
  std::wstring Caption(main_window_layout::Control control) const;
  void Click(main_window_layout::Control control) const;
  void ChooseLanguage(const std::wstring& name) const;
  // A combination typed into the action's entry, as its control reports the edit.
  void Type(Action action, WORD entryHotkey) const;
  // The item of the menu bar at these positions, separators counted, chosen.
  void ChooseMenuItem(std::initializer_list<int> positions) const;

  std::filesystem::path folder_;
  std::filesystem::path hotkeyFile_ = folder_ / L"HotKeys.dat";
  std::filesystem::path settingsFile_ = folder_ / L"Zelvar.dat";
  std::filesystem::path englishFile_ = folder_ / L"Lng" / L"English.lng";

  test_support::MessageBoxWatcher boxes_;
  RecordingShell shell_;
  MiniModePanel panel_;
  AboutWindow about_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace zelvar::test
