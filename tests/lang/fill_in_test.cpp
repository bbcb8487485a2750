#include "lang/fill_in.h"

#include <gtest/gtest.h>

#include "lang/file_problem.h"
#include "lang/language_file.h"
#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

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

TEST(DescribeFileProblem, SaysWhichFileAndWhyInTheLanguageInUse) {
  const FileProblem problem{FileProblem::Kind::NotWritten, {L"C:\\Zelvar\\HotKeys.dat", L"Access is denied."}};
  EXPECT_EQ(Describe(problem, LanguageFileTexts()),
            L"Could not write C:\\Zelvar\\HotKeys.dat. Access is denied. The file is left as it was.");
  const LanguageFileTexts german("Error.FileNotWritten=%2 %1 wurde nicht geschrieben.\r\n", test_support::Latin1);
  EXPECT_EQ(Describe(problem, german), L"Access is denied. C:\\Zelvar\\HotKeys.dat wurde nicht geschrieben.");
}

}  // namespace
}  // namespace zelvar
