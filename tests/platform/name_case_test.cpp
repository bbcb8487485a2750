/*
 * Tests EqualIgnoringCase and CompareIgnoringCase across Latin-1, Latin Extended-A, Greek and
 * Cyrillic pairs, including a letter with no capital, final sigma, accented against plain letters
 * and signs that are not letters.
 */
#include "platform/name_case.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(EqualIgnoringCase, MatchesSmallAndCapitalLettersOfEuropeanScripts) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool equal;
  };
  const Case cases[] = {
      {L"Page Up", L"PAGE UP", true},
      {L"szóköz", L"SZÓKÖZ", true},    // Latin-1
      {L"ÿ", L"Ÿ", true},
      {L"őű", L"ŐŰ", true},            // Latin Extended-A, pairs on even codes
      {L"ĺňž", L"ĹŇŽ", true},          // ... and on odd codes
      {L"ĸ", L"ķ", false},             // kra has no capital
      {L"διάστημα", L"ΔΙΆΣΤΗΜΑ", true},
      {L"ς", L"Σ", true},
      {L"пробел ё", L"ПРОБЕЛ Ё", true},
      {L"÷", L"×", false},             // signs, not letters
      {L"e", L"é", false},
      {L"Ctrl", L"Ctr", false},
      {L"", L"", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << testing::PrintToString(std::wstring(c.a));
  }
}

TEST(CompareIgnoringCase, OrdersByTheCapitalOfEachLetter) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    std::weak_ordering order;
  };
  // Letters compare by their capitals: APPLE against AXE meets P before X, so less; against ANT, P
  // comes after N, so greater; a prefix sorts before the longer text.
  const Case cases[] = {
      {L"apple", L"Axe", std::weak_ordering::less},
      {L"apple", L"Ant", std::weak_ordering::greater},
      {L"MAGYAR", L"magyar", std::weak_ordering::equivalent},
      {L"Deutsch", L"deutsch (Schweiz)", std::weak_ordering::less},  // a prefix first
      {L"ő", L"Ő", std::weak_ordering::equivalent},
      {L"", L"a", std::weak_ordering::less},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareIgnoringCase(c.a, c.b), c.order) << testing::PrintToString(std::wstring(c.a));
  }
}

}  // namespace
}  // namespace zelvar
