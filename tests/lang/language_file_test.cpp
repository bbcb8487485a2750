/*
 * Checks how LanguageFileTexts reads a language file's bytes: key lines of the form key=value,
 * with later lines overriding earlier ones, comment and short lines skipped, and the value decoded
 * by the function passed in. Text gives the file's value for a key, or else the English text the
 * key carries.
 */
#include "lang/language_file.h"

#include <gtest/gtest.h>

#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

using test_support::Latin1;

// Any case whose line is not taken shows this English text instead.
constexpr LanguageText kFile{"Menu.File", L"File"};

TEST(LanguageFileTexts, ReadsKeyLinesByTheTranslatorsRules) {
  const struct {
    const char* name;
    std::string file;
    std::wstring shown;  // the text of "Menu.File"
  } cases[] = {
      {"a key line", "Menu.File=Datei\r\n", L"Datei"},
      {"an empty value empties the caption", "Menu.File=\r\n", L""},
      {"a blank before \"=\" belongs to the key", "Menu.File =Datei\r\n", L"File"},
      {"blanks after \"=\" belong to the value", "Menu.File= Datei \r\n", L" Datei "},
      {"the value keeps later \"=\"", "Menu.File=a=b\r\n", L"a=b"},
      {"the last occurrence wins", "Menu.File=A\r\nMenu.File=B\r\n", L"B"},
      {"keys match letter case exactly", "menu.file=Datei\r\n", L"File"},
      {"a comment with \"!\"", "!Menu.File=Datei\r\n", L"File"},
      {"a comment with \"#\"", "#Menu.File=Datei\r\n", L"File"},
      {"a comment with \"/\"", "/Menu.File=Datei\r\n", L"File"},
      {"a line without \"=\"", "Menu.File Datei\r\n", L"File"},
      {"lone LF and no last line end", "x=y\nMenu.File=Datei", L"Datei"},
      {"a NUL byte is skipped, the rest kept", std::string("Menu.File=Da\0tei\r\n", 18), L"Datei"},
      {"bytes of the code page", "Menu.File=F\xE1jl\r\n", L"F\u00E1jl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageFileTexts(c.file, Latin1).Text(kFile), c.shown) << c.name;
  }
}

// Five characters make the shortest key line: "ab=cd" counts, "a=bc" does not.
TEST(LanguageFileTexts, PassesOverLinesShorterThanFiveCharacters) {
  const LanguageFileTexts texts("a=bc\r\nab=cd\r\n", Latin1);
  // Value gives the raw, undecoded bytes, and null for a key whose line was passed over.
  EXPECT_EQ(texts.Value("a"), nullptr);
  ASSERT_NE(texts.Value("ab"), nullptr);
  EXPECT_EQ(*texts.Value("ab"), "cd");
}

TEST(LanguageFileTexts, AKeyTheFileLacksShowsTheEnglishText) {
  EXPECT_EQ(LanguageFileTexts("# only comments\r\n", Latin1).Text(kFile), L"File");
  // A default-constructed set of texts has no file, so every key shows its English text.
  EXPECT_EQ(LanguageFileTexts().Text(kFile), L"File");
}

}  // namespace
}  // namespace zelvar
