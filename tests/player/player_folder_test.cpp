/*
 * Checks PlayerFolderFromUninstallString against a table of uninstall command strings, each run
 * under its own trace name so that a failing case is reported by name.
 */
#include "player/player_folder.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(PlayerFolderFromUninstallString, CutsBackToTheUninstallersFolder) {
  // The cases show what counts: quotes and anything after a closing quote are dropped, and a
  // backslash that appears only in an argument gives no folder. The expected folder keeps its
  // trailing backslash.
  const struct {
    const char* name;
    std::wstring uninstallString;
    std::wstring folder;
  } cases[] = {
      {"quoted", L"\"C:\\PROGRAM FILES\\WINAMP\\UNINSTWA.EXE\"", L"C:\\PROGRAM FILES\\WINAMP\\"},
      {"unquoted", L"C:\\PROGRAM FILES\\WINAMP\\UNINSTWA.EXE", L"C:\\PROGRAM FILES\\WINAMP\\"},
      {"quoted, with an argument", L"\"C:\\WINAMP\\UNINSTWA.EXE\" /S", L"C:\\WINAMP\\"},
      {"quoted, with a path argument", L"\"C:\\WINAMP\\UNINSTWA.EXE\" /LOG=C:\\TEMP\\U.LOG",
       L"C:\\WINAMP\\"},
      {"quoted, unclosed", L"\"C:\\WINAMP\\UNINSTWA.EXE", L"C:\\WINAMP\\"},
      {"ends with a backslash", L"C:\\WINAMP\\", L"C:\\WINAMP\\"},
      {"empty", L"", L""},
      {"only a quote", L"\"", L""},
      {"no backslash", L"UNINSTWA.EXE", L""},
      {"backslash only after the quoted part", L"\"UNINSTWA.EXE\" /D=C:\\X", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerFolderFromUninstallString(c.uninstallString), c.folder);
  }
}

}  // namespace
}  // namespace zelvar
