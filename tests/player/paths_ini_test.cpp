/*
 * Checks how the player's playlist folder is derived from the text of its paths ini, and how the
 * playlist file path is built from that folder. PlaylistFolderFromPathsIni takes the ini text, the
 * install folder and a PathVariables source. The fake source here makes each %NAME% and {number}
 * expansion fixed. The table traces section and key matching, expansion, resolving a relative
 * entry against the install folder, and the trailing backslash every found folder gets.
 * PlaylistFilePath then appends the playlist file name to the folder it is given, or to the
 * install folder when it is given none.
 */
#include "player/paths_ini.h"

#include <gtest/gtest.h>

#include "player/playlist_file.h"

namespace zelvar {
namespace {

// Relative entries are joined to this folder, which already ends in a backslash, so "Lists"
// becomes this folder plus "Lists\".
const std::wstring kPlayerFolder = L"D:\\APPS\\WINAMP\\";

// Answers only the fixed names below and gives nullopt for any other. The cases use that nullopt
// for unknown variables and unknown folder numbers.
class FakeVariables : public PathVariables {
 public:
  std::optional<std::wstring> Environment(std::wstring_view name) const override {
    if (name == L"APPDATA") return L"C:\\Users\\Ann\\AppData\\Roaming";
    // A known variable with an empty value, which differs from an unknown one: "%EMPTY%Lists"
    // becomes "Lists", while "%NOPE%" is left in the text as written.
    if (name == L"EMPTY") return L"";
    return std::nullopt;
  }
  // Only 26 and 5 are known. "{99}" makes the whole lookup give nullopt, whereas an unknown %NAME%
  // stays literal.
  std::optional<std::wstring> KnownFolder(int csidl) const override {
    if (csidl == 26) return L"C:\\Users\\Ann\\AppData\\Roaming";
    if (csidl == 5) return L"C:\\Users\\Ann\\Documents";
    return std::nullopt;
  }
};

// m3udir wins over inidir whatever their order, an empty m3udir falls back to inidir, and the
// first of two equal keys counts. A folder that expands to nothing gives nullopt.
TEST(PlaylistFolderFromPathsIni, ReadsTheFolderTheWinampSectionNames) {
  const struct {
    const char* name;
    std::wstring ini;
    std::optional<std::wstring> folder;
  } cases[] = {
      {"m3udir", L"[Winamp]\r\nm3udir=C:\\Lists\r\n", L"C:\\Lists\\"},
      {"inidir", L"[Winamp]\r\ninidir=C:\\Settings\\\r\n", L"C:\\Settings\\"},
      {"m3udir before inidir", L"[Winamp]\r\ninidir=C:\\I\r\nm3udir=C:\\M\r\n", L"C:\\M\\"},
      {"empty m3udir", L"[Winamp]\r\nm3udir=\r\ninidir=C:\\I\r\n", L"C:\\I\\"},
      {"environment variable", L"[Winamp]\r\ninidir=%APPDATA%\\Winamp\r\n",
       L"C:\\Users\\Ann\\AppData\\Roaming\\Winamp\\"},
      {"unknown variable stays", L"[Winamp]\r\ninidir=C:\\%NOPE%\\x\r\n", L"C:\\%NOPE%\\x\\"},
      {"lone percent", L"[Winamp]\r\ninidir=C:\\100%\r\n", L"C:\\100%\\"},
      {"special folder", L"[Winamp]\r\ninidir={26}\\Winamp\r\n",
       L"C:\\Users\\Ann\\AppData\\Roaming\\Winamp\\"},
      {"both kinds", L"[Winamp]\r\nm3udir={5}\\%EMPTY%Lists\r\n",
       L"C:\\Users\\Ann\\Documents\\Lists\\"},
      {"braces without a number", L"[Winamp]\r\ninidir=C:\\{x}\r\n", L"C:\\{x}\\"},
      {"unknown special folder", L"[Winamp]\r\ninidir={99}\\Winamp\r\n", std::nullopt},
      {"overlong special folder number", L"[Winamp]\r\ninidir={12345678901}\r\n", std::nullopt},
      {"relative folder", L"[Winamp]\r\nm3udir=Lists\r\n", L"D:\\APPS\\WINAMP\\Lists\\"},
      {"relative folder upwards", L"[Winamp]\r\nm3udir=..\\Lists\r\n",
       L"D:\\APPS\\WINAMP\\..\\Lists\\"},
      {"network folder", L"[Winamp]\r\nm3udir=\\\\server\\share\r\n", L"\\\\server\\share\\"},
      {"names in any case, blanks and quotes", L"[ WINAMP ]\nM3UDir = \"C:\\Q R\" \n",
       L"C:\\Q R\\"},
      {"LF and CR lines, byte order mark", L"\xFEFF[x]\rm3udir=C:\\X\r[Winamp]\ninidir=C:\\W",
       L"C:\\W\\"},
      {"first setting counts", L"[Winamp]\r\ninidir=C:\\A\r\ninidir=C:\\B\r\n", L"C:\\A\\"},
      {"other sections",
       L"[Other]\r\nm3udir=C:\\O\r\n[Winamp]\r\ninidir=C:\\W\r\n[More]\r\nm3udir=C:\\M",
       L"C:\\W\\"},
      {"only other sections", L"[Other]\r\nm3udir=C:\\O\r\n", std::nullopt},
      {"keys before any section", L"m3udir=C:\\O\r\n[Winamp]\r\n", std::nullopt},
      {"comment line", L"[Winamp]\r\n;m3udir=C:\\O\r\n", std::nullopt},
      {"empty section", L"[Winamp]\r\n", std::nullopt},
      {"empty file", L"", std::nullopt},
      {"variable that expands to nothing", L"[Winamp]\r\ninidir=%EMPTY%\r\n", std::nullopt},
  };
  const FakeVariables variables;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SCOPED_TRACE names the failing case, since all cases share one test.
    EXPECT_EQ(PlaylistFolderFromPathsIni(c.ini, kPlayerFolder, variables), c.folder);
  }
}

TEST(PlaylistFilePath, PrefersThePathsIniFolderOverTheInstallFolder) {
  EXPECT_EQ(PlaylistFilePath(L"C:\\Users\\Ann\\AppData\\Roaming\\Winamp\\", kPlayerFolder),
            L"C:\\Users\\Ann\\AppData\\Roaming\\Winamp\\winamp.m3u");
  // Without a folder from the paths ini, the install folder is used. With an empty install folder
  // only the bare file name is left.
  EXPECT_EQ(PlaylistFilePath(std::nullopt, kPlayerFolder), L"D:\\APPS\\WINAMP\\winamp.m3u");
  EXPECT_EQ(PlaylistFilePath(std::nullopt, L""), L"winamp.m3u");
}

}  // namespace
}  // namespace zelvar
