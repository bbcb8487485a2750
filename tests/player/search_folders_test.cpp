/*
 * Checks AbsoluteSearchFolders, which filters a semicolon-separated folder list down to fully
 * qualified folders. It drops empty, dot, drive-relative, root-relative and parent-relative
 * entries, removes surrounding quotes and leaves no trailing separator.
 */
#include "player/search_folders.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(AbsoluteSearchFolders, KeepsOnlyFoldersThatDoNotDependOnTheCurrentOne) {
  const struct {
    std::wstring_view path;
    std::wstring_view expected;
  } cases[] = {
      {L"C:\\Windows\\system32;C:\\Windows", L"C:\\Windows\\system32;C:\\Windows"},
      {L".;C:\\Tools;bin;;C:relative;\\rooted;..\\up", L"C:\\Tools"},
      {L"\"C:\\Program Files\\Player\";\\\\server\\share\\bin;D:/slashes", L"C:\\Program Files\\Player;\\\\server\\share\\bin;D:/slashes"},
      {L"C:\\Tools;", L"C:\\Tools"},
      {L"", L""},
      {L".", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AbsoluteSearchFolders(c.path), c.expected) << std::wstring(c.path);
  }
}

}  // namespace
}  // namespace zelvar
