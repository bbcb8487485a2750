/*
 * Reads the uninstall command from the machine-wide registry entry, trying the 32-bit view before
 * the 64-bit one, then upper-cases the first value found and takes its folder.
 */
#include "player/player_folder_win.h"

#include <windows.h>

#include <cwchar>
#include <optional>

#include "platform/unique_handle.h"
#include "player/player_folder.h"

namespace zelvar {
namespace {

constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Winamp";
constexpr wchar_t kUninstallValue[] = L"UninstallString";

std::optional<std::wstring> UninstallString(REGSAM view) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_QUERY_VALUE | view, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const UniqueRegKey key(opened);
  DWORD size = 0;
  // This call passes no buffer, so it only learns the value's size in bytes.
  LSTATUS status = ::RegGetValueW(key.get(), nullptr, kUninstallValue, RRF_RT_REG_SZ, nullptr, nullptr, &size);
  std::wstring value;
  // The value may grow between the calls; ask again until it fits.
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    // One character beyond the reported size leaves room for a terminator the stored value may
    // lack.
    value.assign(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    status = ::RegGetValueW(key.get(), nullptr, kUninstallValue, RRF_RT_REG_SZ, nullptr, value.data(), &size);
    if (status == ERROR_SUCCESS) {
      // The size counts the terminator and possibly more, so the string is cut at its first null.
      value.resize(std::wcslen(value.c_str()));
      return value;
    }
  }
  // Any other status, such as a missing value, gives nothing.
  return std::nullopt;
}

}  // namespace

std::wstring PlayerInstallFolder() {
  for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    if (auto value = UninstallString(view)) {
      ::CharUpperBuffW(value->data(), static_cast<DWORD>(value->size()));
      return PlayerFolderFromUninstallString(*value);
    }
  }
  return {};
}

}  // namespace zelvar
