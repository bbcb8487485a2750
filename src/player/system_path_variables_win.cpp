/*
 * Answers path-variable questions from this process's environment and from the shell's list of
 * special folders.
 */
#include "player/system_path_variables_win.h"

#include <windows.h>
#include <shlobj.h>

namespace zelvar {

std::optional<std::wstring> EnvironmentVariable(std::wstring_view name) {
  const std::wstring key(name);
  std::wstring value;
  // The value may grow between the two calls; ask again until it fits.
  for (DWORD size = ::GetEnvironmentVariableW(key.c_str(), nullptr, 0); size != 0;) {
    value.resize(size);
    const DWORD length = ::GetEnvironmentVariableW(key.c_str(), value.data(), size);
    // On success the call returns the length without the terminating zero, which is below size. A
    // larger answer is the size now needed, terminator included, and the loop tries again with it.
    if (length < size) {
      value.resize(length);
      return value;
    }
    size = length;
  }
  // Reached only when the first call returns zero.
  return std::nullopt;
}

std::optional<std::wstring> SystemPathVariables::Environment(std::wstring_view name) const {
  return EnvironmentVariable(name);
}

std::optional<std::wstring> SystemPathVariables::KnownFolder(int csidl) const {
  wchar_t folder[MAX_PATH] = {};
  // Any result other than S_OK gives nothing; on success the MAX_PATH buffer holds a
  // zero-terminated path.
  if (::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return std::nullopt;
  return std::wstring(folder);
}

}  // namespace zelvar
