/*
 * Resolves the folders the Windows suites use: the temporary folder in long form, a fresh emptied
 * subfolder of it, and build paths handed over as narrow strings.
 */
#include "support/test_folders_win.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "platform/text_codec.h"

namespace zelvar::test_support {

namespace fs = std::filesystem;

fs::path TemporaryFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, path);
  if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
  wchar_t longPath[MAX_PATH + 1] = {};
  const DWORD longLength = ::GetLongPathNameW(path, longPath, MAX_PATH + 1);
  // GetTempPathW may return short 8.3 names; the long form is used, and the short one is kept when
  // the conversion fails.
  return longLength == 0 || longLength > MAX_PATH ? path : longPath;
}

fs::path FreshTemporaryFolder(const std::wstring& name) {
  const fs::path folder = TemporaryFolder() / name;
  // remove_all first clears what an earlier run left behind; it throws if something inside cannot
  // be deleted.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

fs::path BuildPath(const char* path) {
  std::wstring windowsPath = AnsiToWide(path);
  // A Unix-style path such as /home/x/build becomes Z:\home\x\build, the drive Wine maps to the
  // Unix root by default.
  if (windowsPath.starts_with(L'/')) windowsPath.insert(0, L"Z:");
  std::replace(windowsPath.begin(), windowsPath.end(), L'/', L'\\');
  return windowsPath;
}

}  // namespace zelvar::test_support
