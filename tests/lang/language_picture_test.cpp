/*
 * Checks how a language file's Options.Image key names a picture. LanguagePictureFile accepts only
 * a plain file name with one of six extensions, and ReadLanguagePicture reads that file's bytes
 * from the language folder.
 */
#include "lang/language_picture.h"

#include <gtest/gtest.h>

#include "lang/language_file.h"
#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

using test_support::Latin1;

// Builds texts that hold only the Options.Image key, set to the given name.
LanguageFileTexts Naming(const std::string& picture) {
  return LanguageFileTexts("Options.Image=" + picture + "\r\n", Latin1);
}

// Extensions match in any case. A name with a path, no stem, another extension or a reserved
// device name gives nothing.
TEST(LanguagePictureFile, TakesPlainNamesOfTheSixPictureKinds) {
  const struct {
    const char* value;
    std::optional<std::wstring> file;
  } cases[] = {
      {"flag.bmp", L"flag.bmp"},
      {"flag.ICO", L"flag.ICO"},
      {"flag.Emf", L"flag.Emf"},
      {"flag.wmf", L"flag.wmf"},
      {"flag.jpg", L"flag.jpg"},
      {"flag.JPEG", L"flag.JPEG"},
      {"None", std::nullopt},
      {"", std::nullopt},
      {"flag.png", std::nullopt},
      {"flag.gif", std::nullopt},
      {"flag", std::nullopt},
      {".bmp", std::nullopt},
      {"flag.bmp.exe", std::nullopt},
      {"..\\flag.bmp", std::nullopt},
      {"C:\\Windows\\flag.bmp", std::nullopt},
      {"CON.bmp", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguagePictureFile(Naming(c.value)), c.file) << c.value;
  }
  EXPECT_EQ(LanguagePictureFile(LanguageFileTexts()), std::nullopt) << "English shows none";
}

TEST(ReadLanguagePicture, ReadsTheNamedFileAndPassesOverOneThatCannotBeRead) {
  test_support::StandInLanguageFolder folder;
  folder.files[L"flag.bmp"] = "BM...";
  folder.files[L"locked.jpg"] = "\xFF\xD8";
  folder.unreadable.insert(L"locked.jpg");
  EXPECT_EQ(ReadLanguagePicture(folder, Naming("flag.bmp")), "BM...");
  // A missing or unreadable picture is passed over quietly, as nullopt with no problem reported.
  EXPECT_EQ(ReadLanguagePicture(folder, Naming("missing.bmp")), std::nullopt);
  EXPECT_EQ(ReadLanguagePicture(folder, Naming("locked.jpg")), std::nullopt);
  EXPECT_EQ(ReadLanguagePicture(folder, Naming("None")), std::nullopt);
}

}  // namespace
}  // namespace zelvar
