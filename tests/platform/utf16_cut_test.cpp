/*
 * Checks CutUtf16 against a table. The result is the text cut to at most `limit` UTF-16 units,
 * dropping back one unit rather than keeping half of a surrogate pair.
 */
#include "platform/utf16_cut.h"

#include <string>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(CutUtf16, KeepsWholeCharactersWithinTheLimit) {
  const std::wstring pair{wchar_t(0xD83C), wchar_t(0xDFB5)};  // one character, two units
  struct Case {
    const char* name;
    std::wstring text;
    std::size_t limit;
    std::wstring expected;
  };
  // "abcd" plus the pair is six units, and a limit of 5 would keep only the high surrogate, so the
  // cut falls back to four units. With "abc" the pair ends exactly at unit 5 and stays.
  const Case cases[] = {
      {"empty", L"", 5, L""},
      {"shorter than the limit", L"abc", 5, L"abc"},
      {"exactly the limit", L"abcde", 5, L"abcde"},
      {"longer is cut", L"abcdefg", 5, L"abcde"},
      {"a pair across the limit goes whole", L"abcd" + pair, 5, L"abcd"},
      {"a pair ending at the limit stays", L"abc" + pair + L"x", 5, L"abc" + pair},
      {"limit zero", L"abc", 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::wstring(CutUtf16(c.text, c.limit)), c.expected);
  }
}

}  // namespace
}  // namespace zelvar
