// How the demo player turns a folder setting of its "paths.ini" into a folder.
#include "demoplayer/folder_setting.h"

#include <gtest/gtest.h>

namespace zelvar::demoplayer {
namespace {

constexpr std::wstring_view kPlayerFolder = L"C:\\Program Files\\Winamp";

// A system with two special folders: 26 (the user's application data) and 5 (documents).
std::optional<std::wstring> TwoSpecialFolders(int csidl) {
  if (csidl == 26) return L"C:\\Users\\me\\AppData\\Roaming";
  if (csidl == 5) return L"C:\\Users\\me\\Documents";
  return std::nullopt;
}

TEST(FolderSetting, SpecialFoldersAndFoldersRelativeToThePlayers) {
  struct Case {
    std::wstring_view setting;
    std::optional<std::wstring> folder;
  };
  const Case cases[] = {
      {L"D:\\Lists", L"D:\\Lists"},
      {L"d:lists", L"d:lists"},
      {L"\\\\server\\share\\Lists", L"\\\\server\\share\\Lists"},
      {L"\\Lists", L"\\Lists"},
      {L"/Lists", L"/Lists"},
      {L"Lists", L"C:\\Program Files\\Winamp\\Lists"},
      {L"..\\Lists\\", L"C:\\Program Files\\Winamp\\..\\Lists\\"},
      {L"{26}\\Winamp", L"C:\\Users\\me\\AppData\\Roaming\\Winamp"},
      {L"{26}", L"C:\\Users\\me\\AppData\\Roaming"},
      {L"{026}\\Winamp", L"C:\\Users\\me\\AppData\\Roaming\\Winamp"},
      {L"{5}\\{26}", L"C:\\Users\\me\\Documents\\C:\\Users\\me\\AppData\\Roaming"},
      // What is not a special folder's number stays as written, as a relative folder.
      {L"{x}\\Lists", L"C:\\Program Files\\Winamp\\{x}\\Lists"},
      {L"{}\\Lists", L"C:\\Program Files\\Winamp\\{}\\Lists"},
      {L"{26\\Lists", L"C:\\Program Files\\Winamp\\{26\\Lists"},
      {L"%APPDATA%\\Lists", L"C:\\Program Files\\Winamp\\%APPDATA%\\Lists"},
      // A number the system has no folder for: the setting cannot be honoured.
      {L"{27}\\Winamp", std::nullopt},
      {L"{26}\\{27}", std::nullopt},
      {L"{99999999999999999999}", std::nullopt},
      {L"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOfSetting(c.setting, kPlayerFolder, TwoSpecialFolders), c.folder)
        << std::string(c.setting.begin(), c.setting.end());
  }
}

}  // namespace
}  // namespace zelvar::demoplayer
