/*
 * Checks FillIn, which puts values into the %1 and %2 places of a text, and Describe, which builds
 * a three-line file message: what happened, the file's path and the reason, with the words taken
 * from the given language texts.
 */
#include "lang/fill_in.h"

#include <gtest/gtest.h>

#include "lang/file_problem.h"
#include "lang/language_file.h"
#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

// A place without a value (%3) and a lone % stay as written, and a value's own "%2" is copied
// rather than filled in again.
TEST(FillIn, PutsTheValuesInTheirPlaces) {
  const struct {
    const wchar_t* text;
    const wchar_t* filled;
  } cases[] = {
      {L"Could not write %1. %2", L"Could not write C:\\a%2.dat. Denied."},  // a value is not searched again
      {L"%2 (%1)", L"Denied. (C:\\a%2.dat)"},
      {L"%1%1", L"C:\\a%2.datC:\\a%2.dat"},
      {L"%3 and 100% and %", L"%3 and 100% and %"},
      {L"no places", L"no places"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillIn(c.text, {L"C:\\a%2.dat", L"Denied."}), c.filled) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST(DescribeFileProblem, SaysWhatHappenedWhichFileAndWhyInTheLanguageInUse) {
  const FileProblem denied{L"C:\\Zelvar\\HotKeys.dat", {FileFailure::kAccessDenied, 5}};
  // Default texts give the built-in English sentences.
  EXPECT_EQ(Describe({FileReport::Kind::NotWritten, denied}, LanguageFileTexts()),
            L"The file was not saved; nothing in it has changed:\nC:\\Zelvar\\HotKeys.dat\n"
            L"Windows denies access to it or to its folder.");
  // A German file that sets both keys replaces the first and last lines; the path stays as given.
  const LanguageFileTexts german(
      "Error.FileNotRead=Nicht gelesen:\r\nError.FileAccessDenied=Zugriff verweigert.\r\n", test_support::Latin1);
  EXPECT_EQ(Describe({FileReport::Kind::NotRead, denied}, german),
            L"Nicht gelesen:\nC:\\Zelvar\\HotKeys.dat\nZugriff verweigert.");
  const FileProblem odd{L"C:\\Zelvar\\Zelvar.dat", {FileFailure::kOther, 1117}};
  // A failure with no text of its own is reported by its system error number.
  EXPECT_EQ(Describe({FileReport::Kind::NotRead, odd}, LanguageFileTexts()),
            L"The file could not be read:\nC:\\Zelvar\\Zelvar.dat\nWindows reported error 1117.");
}

}  // namespace
}  // namespace zelvar
