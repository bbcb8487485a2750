#include "player/readable_track_file.h"

#include <algorithm>
#include <array>

namespace zelvar {
namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool SameLetters(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return Upper(x) == Upper(y);
         });
}

// "\\.\NUL", "\\?\C:\x", "//./COM1", "\??\C:\x".
bool InDeviceNamespace(std::wstring_view path) {
  if (path.size() < 4 || !IsSlash(path[3])) return false;
  const bool doubleSlash = IsSlash(path[0]) && IsSlash(path[1]) && (path[2] == L'.' || path[2] == L'?');
  const bool objectManager = path[0] == L'\\' && path[1] == L'?' && path[2] == L'?';
  return doubleSlash || objectManager;
}

// The system takes the last part for a device whatever follows its name after a dot or
// a colon, and with blanks before that.
std::wstring_view BaseName(std::wstring_view path) {
  const std::size_t lastSlash = path.find_last_of(L"\\/");
  std::wstring_view name = lastSlash == std::wstring_view::npos ? path : path.substr(lastSlash + 1);
  // "C:CON" names CON on drive C.
  if (lastSlash == std::wstring_view::npos && name.size() >= 2 && name[1] == L':') name.remove_prefix(2);
  name = name.substr(0, name.find_first_of(L".:"));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  return name;
}

bool IsDeviceName(std::wstring_view name) {
  constexpr std::array<std::wstring_view, 6> kNames = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  if (std::ranges::any_of(kNames, [name](std::wstring_view device) { return SameLetters(name, device); })) return true;
  // COM and LPT with a digit, or with a superscript one, two or three.
  if (name.size() != 4 || !(SameLetters(name.substr(0, 3), L"COM") || SameLetters(name.substr(0, 3), L"LPT"))) {
    return false;
  }
  const wchar_t number = name[3];
  return (number >= L'0' && number <= L'9') || number == L'\u00B9' || number == L'\u00B2' || number == L'\u00B3';
}

}  // namespace

bool IsReadableTrackFilePath(std::wstring_view path) {
  return !path.empty() && path.size() <= kLongestTrackPath && !InDeviceNamespace(path) &&
         !IsDeviceName(BaseName(path));
}

}  // namespace zelvar
