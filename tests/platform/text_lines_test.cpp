/*
 * Tests SplitLines, which ends a line at CR LF, a lone CR or a lone LF, drops NUL bytes and keeps
 * every other byte, and JoinLines, which ends every line with CR LF, so the two round-trip.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, EndsLinesAtEachKindOfLineEndAndKeepsEveryByteButNul) {
  const struct {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"nothing", "", {}},
      {"CR LF", "a=1\r\nb=2\r\n", {"a=1", "b=2"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"no final line end", "a\r\nb", {"a", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"NUL bytes skipped, nothing after them lost", std::string("ab\0c\r\n\0\r\nd", 10), {"abc", "", "d"}},
      {"bytes of no code page", "\x81\xff=\x90\r\n", {"\x81\xff=\x90"}},
      {"blanks kept", " a = b \r\n", {" a = b "}},
  };
  // In "a\n\rb" the LF ends "a" and the CR then ends an empty line, since only CR followed by LF
  // counts as one end; a last line with no end is still returned.
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.name;
  }
}

TEST(JoinLines, PutsCrLfAfterEveryLineAndReadsBackTheSame) {
  const Lines lines{"StartWinAmp=False", "", "# \x81 comment", "End;"};
  const std::string bytes = JoinLines(lines);
  EXPECT_EQ(bytes, "StartWinAmp=False\r\n\r\n# \x81 comment\r\nEnd;\r\n");
  EXPECT_EQ(SplitLines(bytes), lines);
  // Joining no lines gives no bytes, just as SplitLines of empty input gives no lines.
  EXPECT_EQ(JoinLines(Lines{}), "");
}

}  // namespace
}  // namespace zelvar
