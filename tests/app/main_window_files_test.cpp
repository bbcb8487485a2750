// The main window with its files and languages, in process under Wine: what a start
// reads, writes and tells in a folder prepared for each case, what an edit, a language
// switch and the end of the session do. Message boxes are answered and recorded.
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/about_window_win.h"
#include "app/action_table.h"
#include "app/main_window_layout_win.h"
#include "app/main_window_win.h"
#include "app/settings_file.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "lang/built_in_english.h"
#include "minimode/minimode_panel_win.h"
#include "platform/system_code_page_win.h"
#include "platform/text_lines.h"
#include "support/file_holder_win.h"
#include "support/message_box_watcher_win.h"
#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using main_window_layout::Control;
using main_window_layout::HotkeyEntry;
using test_support::FileHeldElsewhere;
using test_support::MessageBoxWatcher;

// Positions in the menu bar and its submenus, separators counted.
constexpr int kOptionsMenu = 2;
constexpr int kBasicOptionsMenu = 0;
constexpr int kFadeOutItem = 2;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::wstring TextOfWindow(HWND window) {
  wchar_t text[256]{};
  ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

// What a first start writes, as the program's own formats give it.
std::string DefaultHotkeyFile() {
  const LayoutKeyNameSource keys;
  const HotkeyText text(keys);
  return JoinLines(LinesFromSlots(InitialHotkeySlots(), text, SystemCodePage()));
}
const std::string kDefaultSettingsFile = JoinLines(DefaultSettingsLines());

class MainWindowFilesTest : public ::testing::Test {
 protected:
  fs::path folder_ = test_support::FreshTemporaryFolder(L"main-window-files");
  fs::path hotkeyFile_ = folder_ / L"HotKeys.dat";
  fs::path settingsFile_ = folder_ / L"Zelvar.dat";
  fs::path englishFile_ = folder_ / L"Lng" / L"English.lng";

  void TearDown() override {
    if (window_) {
      ::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_NORMAL);
      window_.reset();
    }
  }

  void WriteDefaults() {
    WriteBytes(hotkeyFile_, DefaultHotkeyFile());
    WriteBytes(settingsFile_, kDefaultSettingsFile);
    WriteBytes(englishFile_, BuiltInEnglishFile());
  }

  // The program's start-up in this folder, as its own start runs it.
  void Start() {
    const std::wstring programFolder = folder_.wstring() + L"\\";
    window_ = std::make_unique<MainWindow>(about_, LocatedFilePlaces{{programFolder, L"", programFolder + L"Lng"}});
    ASSERT_TRUE(panel_.CreateWindowAndShell());
    ASSERT_TRUE(window_->CreateWindowAndControls());
    window_->NotifyLoaded();
    window_->Logic().OnCreated();
    ASSERT_TRUE(about_.CreateWindowAndControls());
    window_->Logic().StartUp();
  }

  HWND ControlHandle(Control control) const { return window_->Controls().Handle(control); }
  std::wstring Caption(Control control) const { return TextOfWindow(ControlHandle(control)); }

  void Click(Control control) const { ::SendMessageW(ControlHandle(control), BM_CLICK, 0, 0); }

  void ChooseLanguage(const std::wstring& name) const {
    const HWND box = ControlHandle(Control::LanguageBox);
    const LRESULT entry = ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_NE(entry, CB_ERR) << "no entry for the language";
    ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    ::SendMessageW(::GetParent(box), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(box));
  }

  // A combination typed into the action's entry, as its control reports the edit.
  void Type(Action action, WORD entryHotkey) const {
    const HWND entry = ControlHandle(HotkeyEntry(action));
    ::SendMessageW(entry, HKM_SETHOTKEY, entryHotkey, 0);
    ::SendMessageW(::GetParent(entry), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(entry), EN_CHANGE),
                   reinterpret_cast<LPARAM>(entry));
  }

  void ChooseFadeOutMenuItem() const {
    const HMENU basic = ::GetSubMenu(::GetSubMenu(::GetMenu(window_->Handle()), kOptionsMenu), kBasicOptionsMenu);
    ::SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(::GetMenuItemID(basic, kFadeOutItem), 0), 0);
  }

  void EndSession() const {
    EXPECT_TRUE(::SendMessageW(window_->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    ::SendMessageW(window_->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }

  MessageBoxWatcher boxes_;
  MiniModePanel panel_;
  AboutWindow about_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowFilesTest, AFirstStartTellsOfBothFilesInOrderAndWritesTheThreeFiles) {
  Start();
  EXPECT_EQ(boxes_.Texts(),
            (std::vector<std::wstring>{L"Can not found HotKeys.dat file!", L"Can not found Zelvar.dat file!"}));
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  EXPECT_EQ(ReadBytes(settingsFile_), kDefaultSettingsFile);
  EXPECT_EQ(ReadBytes(englishFile_), BuiltInEnglishFile());
}

TEST_F(MainWindowFilesTest, ALaterStartTellsNothingAndTheSessionsEndChangesNoByte) {
  WriteDefaults();
  // A line the program does not know and a comment go back out as they came.
  WriteBytes(settingsFile_, "; kept\r\n" + kDefaultSettingsFile + "Unknown=\xE9t\xE9\r\n");
  const std::string settings = ReadBytes(settingsFile_);
  Start();
  EndSession();
  EXPECT_TRUE(boxes_.Texts().empty());
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  EXPECT_EQ(ReadBytes(settingsFile_), settings);
  EXPECT_EQ(ReadBytes(englishFile_), BuiltInEnglishFile());
}

TEST_F(MainWindowFilesTest, TheSessionsEndWritesBothFilesAsTheExitCommandDoes) {
  WriteDefaults();
  Start();
  ChooseFadeOutMenuItem();
  fs::remove(hotkeyFile_);
  fs::remove(settingsFile_);
  EndSession();
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  EXPECT_NE(ReadBytes(settingsFile_).find("FadeOut=False\r\n"), std::string::npos);
  EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(MainWindowFilesTest, AReadOnlyHotkeyFileIsReadAndNeverOverwritten) {
  WriteDefaults();
  std::string lines = DefaultHotkeyFile();
  lines.replace(lines.find("F8"), 2, "Alt+P");  // Play/Pause, line 2
  WriteBytes(hotkeyFile_, lines);
  ASSERT_TRUE(::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_READONLY));
  Start();
  EXPECT_TRUE(boxes_.Texts().empty());
  EXPECT_EQ(window_->EntryValues()[NumberOf(Action::PlayPause) - 1], kAltBit | 'P');

  // Every edit saves; a file that cannot be written is told once, not at every edit.
  Type(Action::Stop, MAKEWORD(VK_F7, 0));
  Type(Action::Stop, MAKEWORD(VK_F6, 0));
  ASSERT_EQ(boxes_.Texts().size(), 1u);
  EXPECT_NE(boxes_.Texts()[0].find(hotkeyFile_.wstring()), std::wstring::npos) << "the message names the file";
  EXPECT_EQ(ReadBytes(hotkeyFile_), lines);
}

TEST_F(MainWindowFilesTest, AFileHeldByAnotherProgramKeepsWhatItHeldAndTheFailureIsTold) {
  WriteDefaults();
  Start();
  {
    FileHeldElsewhere held(hotkeyFile_);
    Type(Action::Stop, MAKEWORD(VK_F7, 0));
  }
  ASSERT_EQ(boxes_.Texts().size(), 1u);
  EXPECT_NE(boxes_.Texts()[0].find(hotkeyFile_.wstring()), std::wstring::npos);
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  EXPECT_EQ(fs::directory_entry(folder_).exists() ? std::distance(fs::directory_iterator(folder_), {}) : 0, 3)
      << "no temporary file is left beside the files";
}

TEST_F(MainWindowFilesTest, AnEditedBindingIsSavedAndRegisteredAtOnce) {
  WriteDefaults();
  Start();
  Type(Action::PlayPause, MAKEWORD('P', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
  const LayoutKeyNameSource keys;
  const std::string expected = SystemCodePage().ToBytes(HotkeyText(keys).FormatHotkey(kCtrlBit | kShiftBit | 'P'));
  EXPECT_EQ(SplitLines(ReadBytes(hotkeyFile_)).at(NumberOf(Action::PlayPause) - 1), expected);
  // The system refuses a combination that is registered already.
  EXPECT_FALSE(::RegisterHotKey(nullptr, 0x7000, MOD_CONTROL | MOD_SHIFT, 'P'));
  EXPECT_TRUE(::RegisterHotKey(nullptr, 0x7001, 0, VK_F8)) << "the old combination was given up";
  ::UnregisterHotKey(nullptr, 0x7001);
}

TEST_F(MainWindowFilesTest, ACombinationAnotherProgramHoldsIsMarkedUntilItIsFree) {
  WriteDefaults();
  ASSERT_TRUE(::RegisterHotKey(nullptr, 0x7002, 0, VK_F8));
  Start();
  EXPECT_EQ(window_->BindingNote(Action::PlayPause), L"Another program holds this hotkey.");
  EXPECT_EQ(window_->BindingNote(Action::Stop), L"");
  ::UnregisterHotKey(nullptr, 0x7002);
  // The next renewal tries every slot again.
  Type(Action::Stop, MAKEWORD(VK_F7, 0));
  EXPECT_EQ(window_->BindingNote(Action::PlayPause), L"");
}

TEST_F(MainWindowFilesTest, TheSameCombinationInTwoEntriesSaysWhichHoldsIt) {
  WriteDefaults();
  Start();
  Type(Action::Stop, MAKEWORD(VK_F8, 0));
  EXPECT_EQ(window_->BindingNote(Action::Stop), L"\"Play/Pause\" holds this hotkey already.");
}

TEST_F(MainWindowFilesTest, ALanguageChoiceShowsAtOnceAndCancelReturnsToTheOneOfTheLastOk) {
  WriteDefaults();
  WriteBytes(folder_ / L"Lng" / L"Deutsch.lng", "MainMenu.CloseButton=Beenden\r\nMenu.File=Datei\r\n");
  Start();
  EXPECT_EQ(Caption(Control::ExitButton), L"Exit");

  ChooseLanguage(L"Deutsch");
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden");
  EXPECT_EQ(Caption(Control::ShowHideButton), L"Ok") << "a key the file lacks shows the English text";
  Click(Control::BasicCancelButton);
  EXPECT_EQ(Caption(Control::ExitButton), L"Exit");

  ChooseLanguage(L"Deutsch");
  Click(Control::BasicOkButton);
  Click(Control::BasicCancelButton);
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden") << "Ok keeps the language chosen";
  EndSession();
  EXPECT_NE(ReadBytes(settingsFile_).find("Language=Deutsch\r\n"), std::string::npos);
}

TEST_F(MainWindowFilesTest, AStoredLanguageNameMatchesWhateverItsLetterCase) {
  WriteDefaults();
  WriteBytes(folder_ / L"Lng" / L"Deutsch.lng", "MainMenu.CloseButton=Beenden\r\n");
  std::string settings = kDefaultSettingsFile;
  settings.replace(settings.find("Language=Magyar"), 15, "Language=DEUTSCH");
  WriteBytes(settingsFile_, settings);
  Start();
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden");
  EXPECT_EQ(TextOfWindow(ControlHandle(Control::LanguageBox)), L"Deutsch");
}

}  // namespace
}  // namespace zelvar
