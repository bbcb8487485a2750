/*
 * Reads the "m3udir" setting, or "inidir" when that is empty or missing, and expands environment
 * variables in it. It then resolves "{n}" and relative folders through FolderOfSetting, with
 * SHGetFolderPathW as the source of special folders. When nothing usable results, the program
 * folder itself is used.
 */
#include "demoplayer/playlist_folder_win.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "demoplayer/demo_player_control.h"
#include "demoplayer/folder_setting.h"

namespace zelvar::demoplayer {
namespace {

// Longer than any folder the player could use.
constexpr DWORD kLongestSetting = 4096;

std::wstring Setting(const std::filesystem::path& pathsIni, const wchar_t* key) {
  std::wstring value(kLongestSetting, L'\0');
  // The string is cut to the length GetPrivateProfileStringW copied; a missing file or key gives
  // the empty default.
  value.resize(::GetPrivateProfileStringW(L"Winamp", key, L"", value.data(), kLongestSetting, pathsIni.c_str()));
  return value;
}

// As the system expands them: a variable that is not set stays as written.
std::wstring WithEnvironment(const std::wstring& text) {
  // The first call only asks for the size needed in characters, the terminating zero included.
  const DWORD size = ::ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  std::wstring expanded(size, L'\0');
  // If either call fails, or the second does not fill exactly that size, the setting is kept
  // unexpanded.
  if (size == 0 || ::ExpandEnvironmentStringsW(text.c_str(), expanded.data(), size) != size) return text;
  expanded.pop_back();  // the terminating zero
  return expanded;
}

std::optional<std::wstring> SystemSpecialFolder(int csidl) {
  wchar_t folder[MAX_PATH] = {};
  // Any result other than S_OK counts as no such special folder.
  if (::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return std::nullopt;
  return folder;
}

}  // namespace

std::filesystem::path PlaylistFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path pathsIni = programFolder / kPathsIniFileName;
  std::wstring setting = Setting(pathsIni, L"m3udir");
  if (setting.empty()) setting = Setting(pathsIni, L"inidir");
  const auto folder = FolderOfSetting(WithEnvironment(setting), programFolder.wstring(), SystemSpecialFolder);
  return folder ? std::filesystem::path(*folder) : programFolder;
}

}  // namespace zelvar::demoplayer
