/*
 * Decides whether a track path may be opened for its tags. It turns down empty and overlong paths,
 * device-namespace prefixes, and device names; IsDeviceName makes the last check.
 */
#include "player/readable_track_file.h"

#include "platform/device_name.h"

namespace zelvar {
namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

// "\\.\NUL", "\\?\C:\x", "//./COM1", "\??\C:\x".
bool InDeviceNamespace(std::wstring_view path) {
  if (path.size() < 4 || !IsSlash(path[3])) return false;
  const bool doubleSlash = IsSlash(path[0]) && IsSlash(path[1]) && (path[2] == L'.' || path[2] == L'?');
  const bool objectManager = path[0] == L'\\' && path[1] == L'?' && path[2] == L'?';
  return doubleSlash || objectManager;
}

}  // namespace

bool IsReadableTrackFilePath(std::wstring_view path) {
  return !path.empty() && path.size() <= kLongestTrackPath && !InDeviceNamespace(path) && !IsDeviceName(path);
}

}  // namespace zelvar
