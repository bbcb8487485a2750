// The main window with its files and languages, in process under Wine: what a start
// reads, writes and tells in a folder prepared for each case, what an edit, a language
// switch and the end of the session do. Message boxes are answered and recorded.
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "lang/built_in_english.h"
#include "main_window_fixture_win.h"
#include "platform/system_code_page_win.h"
#include "platform/text_lines.h"
#include "support/file_holder_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using main_window_layout::Control;
using test::DefaultHotkeyFile;
using test::kOptionsMenu;
using test::ReadBytes;
using test::TextOfWindow;
using test::WriteBytes;
using test_support::FileHeldElsewhere;

// Positions in the Options menu and its submenu, separators counted.
constexpr int kBasicOptionsMenu = 0;
// Positions count separators, so the Fade Out item is the third entry of the Basic submenu;
// ChooseFadeOutMenuItem and FadeOutMenuItemChecked both go by this position, so a change to that
// submenu's order must change it here.
constexpr int kFadeOutItem = 2;

// Built once when the test program loads, from the program's own default lines; tests compare
// whole files against it and splice text into it, so it must match a first start's output byte for
// byte.
const std::string kDefaultSettingsFile = test::DefaultSettingsFile();

class MainWindowFilesTest : public test::MainWindowInFolderTest {
 protected:
  // The fixture makes its folder under this name for each test, so files written by one case are
  // not what the next one starts from.
  MainWindowFilesTest() : MainWindowInFolderTest(L"main-window-files") {}

  void ChooseFadeOutMenuItem() const { ChooseMenuItem({kOptionsMenu, kBasicOptionsMenu, kFadeOutItem}); }
  // Reads the check mark by position, walking Options, then Basic, then the item itself.
  bool FadeOutMenuItemChecked() const {
    const HMENU basic = ::GetSubMenu(::GetSubMenu(::GetMenu(window_->Handle()), kOptionsMenu), kBasicOptionsMenu);
    return (::GetMenuState(basic, kFadeOutItem, MF_BYPOSITION) & MF_CHECKED) != 0;
  }
  // Lists only the folder's direct entries, so the Lng folder counts as one name and its files are
  // not listed.
  std::set<std::wstring> NamesInFolder() const {
    std::set<std::wstring> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
    return names;
  }

  // Sent in the system's order: the query must be answered TRUE, since any other answer would hold
  // up a logoff, and the end message is where the window writes its files.
  void EndSession() const {
    EXPECT_TRUE(::SendMessageW(window_->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    ::SendMessageW(window_->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }
};

// The folder starts empty, so both files are missing: the hotkey file is told before the settings
// file, and the three files are then written with the defaults.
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
  // Read back after writing, so the comparison after the session's end is against the exact bytes
  // on disk.
  const std::string settings = ReadBytes(settingsFile_);
  Start();
  EndSession();
  EXPECT_TRUE(boxes_.Texts().empty());
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  EXPECT_EQ(ReadBytes(settingsFile_), settings);
  EXPECT_EQ(ReadBytes(englishFile_), BuiltInEnglishFile());
}

// The default settings hold FadeOut=True, so one choice of the item gives False; both files are
// removed first, so what is found afterwards can only come from the session's end.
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
  // F8 is Play/Pause's default combination, so this changes only that line of the file.
  lines.replace(lines.find("F8"), 2, "Alt+P");  // Play/Pause, line 2
  WriteBytes(hotkeyFile_, lines);
  ASSERT_TRUE(::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_READONLY));
  Start();
  EXPECT_TRUE(boxes_.Texts().empty());
  // Entry values are indexed from zero while action numbers start at one, hence the minus one.
  EXPECT_EQ(window_->EntryValues()[NumberOf(Action::PlayPause) - 1], kAltBit | 'P');

  // Every edit saves; a file that cannot be written is told once, not at every edit.
  Type(Action::Stop, MAKEWORD(VK_F7, 0));
  // A second edit that also fails to save must add no second message box.
  Type(Action::Stop, MAKEWORD(VK_F6, 0));
  ASSERT_EQ(boxes_.Texts().size(), 1u);
  EXPECT_NE(boxes_.Texts()[0].find(hotkeyFile_.wstring()), std::wstring::npos) << "the message names the file";
  // The read-only file keeps the bytes written above, Alt+P included.
  EXPECT_EQ(ReadBytes(hotkeyFile_), lines);
}

TEST_F(MainWindowFilesTest, AFileHeldByAnotherProgramKeepsWhatItHeldAndTheFailureIsTold) {
  WriteDefaults();
  Start();
  {
    // The file is held only for the edit inside this block; once the block ends it can be read
    // again for the check below.
    FileHeldElsewhere held(hotkeyFile_);
    Type(Action::Stop, MAKEWORD(VK_F7, 0));
  }
  ASSERT_EQ(boxes_.Texts().size(), 1u);
  EXPECT_NE(boxes_.Texts()[0].find(hotkeyFile_.wstring()), std::wstring::npos);
  EXPECT_EQ(ReadBytes(hotkeyFile_), DefaultHotkeyFile());
  // Three entries, HotKeys.dat, Zelvar.dat and the Lng folder; anything more would be a file the
  // failed save left behind.
  EXPECT_EQ(fs::directory_entry(folder_).exists() ? std::distance(fs::directory_iterator(folder_), {}) : 0, 3)
      << "no temporary file is left beside the files";
}

// A user's session from start to logoff while neither file can be written: the hotkey
// file marked read-only, the settings file held by another program.
TEST_F(MainWindowFilesTest, ALogoffWithBothFilesUnwritableCutsNeitherAndTheNextStartReadsThem) {
  WriteDefaults();
  std::string hotkeys = DefaultHotkeyFile();
  hotkeys.replace(hotkeys.find("F8"), 2, "Alt+P");  // Play/Pause, line 2
  WriteBytes(hotkeyFile_, hotkeys);
  std::string settings = "; kept\r\n" + kDefaultSettingsFile;
  // "FadeOut=True" is 12 characters, replaced whole, so the start reads the item unchecked.
  settings.replace(settings.find("FadeOut=True"), 12, "FadeOut=False");
  WriteBytes(settingsFile_, settings);
  Start();
  ASSERT_TRUE(boxes_.Texts().empty());
  ASSERT_FALSE(FadeOutMenuItemChecked());

  // The read-only mark is set only after the start, so the start could still read and write the
  // file.
  ASSERT_TRUE(::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_READONLY));
  {
    // The settings file stays held through the edits and the session's end, so both writes of it
    // fail.
    FileHeldElsewhere held(settingsFile_);
    ChooseFadeOutMenuItem();
    EXPECT_TRUE(FadeOutMenuItemChecked());
    Type(Action::Stop, MAKEWORD(VK_F7, 0));
    Type(Action::Stop, MAKEWORD(VK_F6, 0));
    ASSERT_EQ(boxes_.Texts().size(), 1u) << "told once, not at every edit";
    EXPECT_NE(boxes_.Texts()[0].find(hotkeyFile_.wstring()), std::wstring::npos);

    EndSession();
    // Still one box: the session's end tells neither failure.
    EXPECT_EQ(boxes_.Texts().size(), 1u) << "nothing holds up the logoff";
    EXPECT_EQ(ReadBytes(hotkeyFile_), hotkeys);
  }
  // Checked after the hold ends, when the file can be read again.
  EXPECT_EQ(ReadBytes(settingsFile_), settings);
  EXPECT_EQ(NamesInFolder(), (std::set<std::wstring>{L"HotKeys.dat", L"Lng", L"Zelvar.dat"}))
      << "no temporary file is left beside the files";

  // The mark is cleared so that the next start treats the hotkey file as an ordinary one.
  ASSERT_TRUE(::SetFileAttributesW(hotkeyFile_.c_str(), FILE_ATTRIBUTE_NORMAL));
  // Cleared so the count below covers only the second start.
  boxes_.Clear();
  Start();
  EXPECT_TRUE(boxes_.Texts().empty()) << "a later start, not a first one";
  EXPECT_EQ(window_->EntryValues()[NumberOf(Action::PlayPause) - 1], kAltBit | 'P');
  // The F7 and F6 edits never reached the file, so Stop is back at its initial combination.
  EXPECT_EQ(window_->EntryValues()[NumberOf(Action::Stop) - 1], InitialHotkeySlots()[NumberOf(Action::Stop) - 1]);
  EXPECT_FALSE(FadeOutMenuItemChecked());
}

TEST_F(MainWindowFilesTest, AnEditedBindingIsSavedAndRegisteredAtOnce) {
  WriteDefaults();
  Start();
  // The hotkey control's word: the virtual key in the low byte, the HOTKEYF modifier flags in the
  // high byte.
  Type(Action::PlayPause, MAKEWORD('P', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
  const LayoutKeyNameSource keys;
  // The expected line is formatted with the current layout's key names and encoded in the system
  // code page, as the file is written.
  const std::string expected = SystemCodePage().ToBytes(HotkeyText(keys).FormatHotkey(kCtrlBit | kShiftBit | 'P'));
  EXPECT_EQ(SplitLines(ReadBytes(hotkeyFile_)).at(NumberOf(Action::PlayPause) - 1), expected);
  // The system refuses a combination that is registered already.
  EXPECT_FALSE(::RegisterHotKey(nullptr, 0x7000, MOD_CONTROL | MOD_SHIFT, 'P'));
  // Play/Pause started on F8, so the system accepting F8 here shows the window released it when
  // Ctrl+Shift+P replaced it.
  EXPECT_TRUE(::RegisterHotKey(nullptr, 0x7001, 0, VK_F8)) << "the old combination was given up";
  ::UnregisterHotKey(nullptr, 0x7001);
}

TEST_F(MainWindowFilesTest, ACombinationAnotherProgramHoldsIsMarkedUntilItIsFree) {
  WriteDefaults();
  // Registered on this thread before the start, so the window's own registration of F8 is refused.
  ASSERT_TRUE(::RegisterHotKey(nullptr, 0x7002, 0, VK_F8));
  Start();
  EXPECT_EQ(window_->BindingNote(Action::PlayPause), L"Another program holds this hotkey.");
  EXPECT_EQ(window_->BindingNote(Action::Stop), L"");
  ::UnregisterHotKey(nullptr, 0x7002);
  // The next renewal tries every slot again.
  Type(Action::Stop, MAKEWORD(VK_F7, 0));
  // The F7 edit on Stop renews every registration, and F8 is free now, so Play/Pause loses its
  // note.
  EXPECT_EQ(window_->BindingNote(Action::PlayPause), L"");
}

TEST_F(MainWindowFilesTest, TheSameCombinationInTwoEntriesSaysWhichHoldsIt) {
  WriteDefaults();
  Start();
  // F8 is Play/Pause's combination, so Stop now shares it with an earlier entry.
  Type(Action::Stop, MAKEWORD(VK_F8, 0));
  // The note names the holder by its English caption.
  EXPECT_EQ(window_->BindingNote(Action::Stop), L"\"Play/Pause\" holds this hotkey already.");
}

TEST_F(MainWindowFilesTest, ALanguageChoiceShowsAtOnceAndCancelReturnsToTheOneOfTheLastOk) {
  WriteDefaults();
  // The file gives only two keys, so the other captions show how missing keys are filled.
  WriteBytes(folder_ / L"Lng" / L"Deutsch.lng", "MainMenu.CloseButton=Beenden\r\nMenu.File=Datei\r\n");
  Start();
  EXPECT_EQ(Caption(Control::ExitButton), L"Exit");

  ChooseLanguage(L"Deutsch");
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden");
  EXPECT_EQ(Caption(Control::ShowHideButton), L"Ok") << "a key the file lacks shows the English text";
  // Cancel drops a choice not yet confirmed with Ok.
  Click(Control::BasicCancelButton);
  EXPECT_EQ(Caption(Control::ExitButton), L"Exit");

  ChooseLanguage(L"Deutsch");
  Click(Control::BasicOkButton);
  // This Cancel comes after Ok, so it returns to the Ok'd language, not to English.
  Click(Control::BasicCancelButton);
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden") << "Ok keeps the language chosen";
  EndSession();
  // The choice reaches the settings file at the session's end.
  EXPECT_NE(ReadBytes(settingsFile_).find("Language=Deutsch\r\n"), std::string::npos);
}

TEST_F(MainWindowFilesTest, AStoredLanguageNameMatchesWhateverItsLetterCase) {
  WriteDefaults();
  WriteBytes(folder_ / L"Lng" / L"Deutsch.lng", "MainMenu.CloseButton=Beenden\r\n");
  std::string settings = kDefaultSettingsFile;
  // "Language=Magyar" is 15 characters, replaced whole with the name in capitals.
  settings.replace(settings.find("Language=Magyar"), 15, "Language=DEUTSCH");
  WriteBytes(settingsFile_, settings);
  Start();
  EXPECT_EQ(Caption(Control::ExitButton), L"Beenden");
  // The box shows the name as the language file spells it, not as the settings stored it.
  EXPECT_EQ(TextOfWindow(ControlHandle(Control::LanguageBox)), L"Deutsch");
}

}  // namespace
}  // namespace zelvar
