/*
 * Helpers and fixture steps for the in-process main window tests: byte-exact file reads and
 * writes, default file contents built with the program's own formatters, and a start-up that
 * follows the program's own order. Start builds a MainWindow over the test folder, makes the
 * MiniMode panel and the About window once and keeps them across restarts, then runs creation,
 * loading and StartUp. The control helpers send the messages a user's action would produce, so the
 * window's own handlers run. TearDown clears the read-only mark on the hotkey file before the
 * window goes.
 */
#include "main_window_fixture_win.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>

#include "app/settings_file.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "lang/built_in_english.h"
#include "platform/system_code_page_win.h"
#include "platform/text_lines.h"
#include "support/test_folders_win.h"

namespace zelvar::test {

namespace fs = std::filesystem;
using main_window_layout::Control;
using main_window_layout::HotkeyEntry;

// Binary, so CR LF pairs are compared as they stand; a file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Parent folders are made first, so a file such as Lng\Deutsch.lng can be written before any
// start; the stream closes at the end of the statement.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The buffer holds 256 characters, so longer text is cut to 255.
std::wstring TextOfWindow(HWND window) {
  wchar_t text[256]{};
  ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

// Lines for the initial slots, with key names from the current keyboard layout, encoded in the
// system code page.
std::string DefaultHotkeyFile() {
  const LayoutKeyNameSource keys;
  const HotkeyText text(keys);
  return JoinLines(LinesFromSlots(InitialHotkeySlots(), text, SystemCodePage()));
}

std::string DefaultSettingsFile() { return JoinLines(DefaultSettingsLines()); }

// The three file paths are built from folder_ in their initializers, so folder_ must stay declared
// before them.
MainWindowInFolderTest::MainWindowInFolderTest(const std::wstring& folderName)
    : folder_(test_support::FreshTemporaryFolder(folderName)) {}

void MainWindowInFolderTest::TearDown() {
  if (window_) {
    ::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_NORMAL);
    window_.reset();
  }
}

void MainWindowInFolderTest::WriteDefaults() {
  WriteBytes(hotkeyFile_, DefaultHotkeyFile());
  WriteBytes(settingsFile_, DefaultSettingsFile());
  WriteBytes(englishFile_, BuiltInEnglishFile());
}

void MainWindowInFolderTest::Start() {
  // A start after another ends that run's main window first, as its process would end;
  // the panel and the About window hold nothing of the files and serve the next run.
  window_.reset();
  // The trailing backslash matters: the Lng folder's path is made by appending to this string.
  const std::wstring programFolder = folder_.wstring() + L"\\";
  window_ = std::make_unique<MainWindow>(
      about_, LocatedFilePlaces{{programFolder, L"", programFolder + L"Lng"}}, shell_);
  // The panel exists before the window's controls are made, and is attached to the window right
  // after them.
  if (!panel_.Exists()) {
    ASSERT_TRUE(panel_.CreateWindowAndShell());
  }
  ASSERT_TRUE(window_->CreateWindowAndControls());
  window_->AttachPanel(panel_);
  window_->NotifyLoaded();
  window_->Logic().OnCreated();
  if (!about_.Exists()) {
    ASSERT_TRUE(about_.CreateWindowAndControls());
  }
  // StartUp runs last, once the About window exists; this is where the files are read and
  // first-start messages shown.
  window_->Logic().StartUp();
}

HWND MainWindowInFolderTest::ControlHandle(Control control) const { return window_->Controls().Handle(control); }

std::wstring MainWindowInFolderTest::Caption(Control control) const { return TextOfWindow(ControlHandle(control)); }

void MainWindowInFolderTest::Click(Control control) const {
  ::SendMessageW(ControlHandle(control), BM_CLICK, 0, 0);
}

void MainWindowInFolderTest::ChooseLanguage(const std::wstring& name) const {
  const HWND box = ControlHandle(Control::LanguageBox);
  // Index -1 searches the whole list.
  const LRESULT entry =
      ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
  ASSERT_NE(entry, CB_ERR) << "no entry for the language";
  ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  ::SendMessageW(::GetParent(box), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
}

void MainWindowInFolderTest::Type(Action action, WORD entryHotkey) const {
  const HWND entry = ControlHandle(HotkeyEntry(action));
  ::SendMessageW(entry, HKM_SETHOTKEY, entryHotkey, 0);
  ::SendMessageW(::GetParent(entry), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(entry), EN_CHANGE),
                 reinterpret_cast<LPARAM>(entry));
}

void MainWindowInFolderTest::ChooseMenuItem(std::initializer_list<int> positions) const {
  HMENU menu = ::GetMenu(window_->Handle());
  const int* last = positions.end() - 1;
  // All positions but the last pick submenus; e.g. {2, 0, 2} goes to the menu bar's third menu,
  // its first submenu, then that submenu's third item, whose id is sent as a menu choice.
  for (const int* position = positions.begin(); position != last; ++position) menu = ::GetSubMenu(menu, *position);
  ::SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(::GetMenuItemID(menu, *last), 0), 0);
}

}  // namespace zelvar::test
