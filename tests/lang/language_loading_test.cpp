#include "lang/language_loading.h"

#include <gtest/gtest.h>

#include "lang/built_in_english.h"
#include "lang/language_keys.h"
#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

using test_support::Latin1;
using test_support::StandInLanguageFolder;
using Kind = FileReport::Kind;

// Sets one key only, so every other key still shows its built-in English text.
const std::string kEditedEnglish = "Error.HotKeys=No hotkey file here\r\n";

TEST(PrepareLanguages, AFirstStartMakesTheFolderAndWritesTheBuiltInEnglishFile) {
  StandInLanguageFolder folder;
  folder.exists = false;
  const PreparedLanguages prepared = PrepareLanguages(folder, Latin1);
  EXPECT_TRUE(folder.exists);
  // The written file must equal the built-in one exactly.
  EXPECT_EQ(folder.files[L"English.lng"], BuiltInEnglishFile());
  EXPECT_TRUE(prepared.problems.empty());
  EXPECT_EQ(prepared.english.Text(kHotkeyFileMissingMessage), L"Can not found HotKeys.dat file!");
}

TEST(PrepareLanguages, ReadsAnEnglishFileTheUserEditedAndLeavesItAlone) {
  StandInLanguageFolder folder;
  folder.files[L"English.lng"] = kEditedEnglish;
  const PreparedLanguages prepared = PrepareLanguages(folder, Latin1);
  // An English.lng that is already there is never rewritten, even though it lacks most keys.
  EXPECT_TRUE(folder.writes.empty());
  EXPECT_TRUE(prepared.problems.empty());
  EXPECT_EQ(prepared.english.Text(kHotkeyFileMissingMessage), L"No hotkey file here");
  EXPECT_EQ(prepared.english.Text(kSettingsFileMissingMessage), L"Can not found Zelvar.dat file!");
}

// A file that is there but cannot be read (no access, held open elsewhere) is no missing
// file: it is told, never overwritten, and the built-in English stands in.
TEST(PrepareLanguages, AnEnglishFileThatCannotBeReadIsToldAndNotOverwritten) {
  StandInLanguageFolder folder;
  folder.files[L"English.lng"] = kEditedEnglish;
  folder.unreadable.insert(L"English.lng");
  const PreparedLanguages prepared = PrepareLanguages(folder, Latin1);
  EXPECT_TRUE(folder.writes.empty());
  EXPECT_EQ(folder.files[L"English.lng"], kEditedEnglish);
  ASSERT_EQ(prepared.problems.size(), 1u);
  EXPECT_EQ(prepared.problems[0].kind, Kind::NotRead);
  EXPECT_EQ(prepared.problems[0].problem.path, L"C:\\Zelvar\\Lng\\English.lng");
  EXPECT_EQ(prepared.english.Text(kHotkeyFileMissingMessage), L"Can not found HotKeys.dat file!");
}

TEST(PrepareLanguages, AFolderOrFileThatCannotBeWrittenIsToldOnceAndTheProgramGoesOn) {
  const struct {
    const char* name;
    bool makeFails;
    bool writeFails;
    std::wstring failed;
  } cases[] = {
      {"the folder cannot be made", true, false, L"C:\\Zelvar\\Lng"},
      {"English.lng cannot be written", false, true, L"C:\\Zelvar\\Lng\\English.lng"},
  };
  for (const auto& c : cases) {
    StandInLanguageFolder folder;
    folder.exists = false;
    folder.makeFails = c.makeFails;
    folder.writeFails = c.writeFails;
    const PreparedLanguages prepared = PrepareLanguages(folder, Latin1);
    // There is one problem either way: when the folder cannot be made, English.lng is not reported
    // as well.
    ASSERT_EQ(prepared.problems.size(), 1u) << c.name;
    EXPECT_EQ(prepared.problems[0].kind, Kind::NotWritten) << c.name;
    EXPECT_EQ(prepared.problems[0].problem.path, c.failed) << c.name;
    EXPECT_EQ(prepared.english.Text(kSettingsFileMissingMessage), L"Can not found Zelvar.dat file!") << c.name;
  }
}

TEST(ListLanguages, ListsTheFolderWithEnglishAmongTheEntries) {
  StandInLanguageFolder folder;
  folder.files[L"magyar.lng"] = "";
  folder.files[L"Deutsch.lng"] = "";
  // English is listed although the folder holds no English.lng, sorted among the others without
  // regard to case.
  EXPECT_EQ(ListLanguages(folder), (std::vector<std::wstring>{L"Deutsch", L"English", L"magyar"}));
}

TEST(LoadLanguage, ReadsTheLanguagesFile) {
  StandInLanguageFolder folder;
  folder.files[L"Deutsch.lng"] = "Menu.File=Datei\r\n";
  const LoadedLanguage loaded = LoadLanguage(folder, L"Deutsch", Latin1);
  EXPECT_FALSE(loaded.problem);
  EXPECT_EQ(loaded.texts.Text(TextOf(LanguageTarget::FileMenu)), L"Datei");
  // A key the file lacks falls back to its English text on its own, so Help stays English.
  EXPECT_EQ(loaded.texts.Text(TextOf(LanguageTarget::HelpMenu)), L"Help");
}

TEST(LoadLanguage, ALanguageThatCannotBeReadShowsEnglishAndIsTold) {
  StandInLanguageFolder folder;
  folder.files[L"Deutsch.lng"] = "Menu.File=Datei\r\n";
  folder.unreadable.insert(L"Deutsch.lng");
  // A file that cannot be read and a language with no file are both told as NotRead, with the path
  // the file would have.
  for (const wchar_t* language : {L"Deutsch", L"Polski"}) {
    const LoadedLanguage loaded = LoadLanguage(folder, language, Latin1);
    ASSERT_TRUE(loaded.problem);
    EXPECT_EQ(loaded.problem->kind, Kind::NotRead);
    EXPECT_EQ(loaded.problem->problem.path, L"C:\\Zelvar\\Lng\\" + std::wstring(language) + L".lng");
    EXPECT_EQ(loaded.texts.Text(TextOf(LanguageTarget::FileMenu)), L"File");
  }
}

// PrepareLanguages has told what is wrong with English.lng already.
TEST(LoadLanguage, EnglishWithoutItsFileIsTheBuiltInEnglishUntold) {
  StandInLanguageFolder folder;
  const LoadedLanguage loaded = LoadLanguage(folder, L"English", Latin1);
  EXPECT_FALSE(loaded.problem);
  EXPECT_EQ(loaded.texts.Text(TextOf(LanguageTarget::FileMenu)), L"File");
}

}  // namespace
}  // namespace zelvar
