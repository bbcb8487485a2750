/*
 * Runs IsPlainFileName over a table of names, each paired with whether it may be used as a bare
 * file name in its folder, and prints the failing name with every mismatch.
 */
#include "lang/plain_file_name.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(IsPlainFileName, AcceptsOnlyNamesThatStayInTheirFolder) {
  const struct {
    const wchar_t* name;
    bool plain;
  } cases[] = {
      {L"flag.bmp", true},
      {L"Magyar zászló.jpeg", true},
      {L"..flag.bmp", true},  // dots inside a name are letters like any other
      {L"CONSOLE.bmp", true},
      {L"", false},
      {L".", false},
      {L"..", false},
      {L"...", false},
      {L"..\\flag.bmp", false},
      {L"sub\\flag.bmp", false},
      {L"sub/flag.bmp", false},
      {L"C:flag.bmp", false},
      {L"C:\\flag.bmp", false},
      {L"\\\\server\\share\\flag.bmp", false},
      {L"flag.bmp:stream", false},
      {L"flag.bmp.", false},
      {L"flag.bmp ", false},
      {L"fl*g.bmp", false},
      {L"fl?g.bmp", false},
      {L"fl\tg.bmp", false},
      {L"CON", false},
      {L"con.bmp", false},
      {L"NUL .jpg", false},
      {L"com1.ico", false},
      {L"LPT9.wmf", false},
  };
  // EXPECT_EQ keeps the loop going, so one run reports every wrong row. PrintToString shows the
  // name escaped, which makes a tab or a trailing space visible.
  for (const auto& c : cases) {
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << testing::PrintToString(std::wstring(c.name));
  }
}

}  // namespace
}  // namespace zelvar
