#include "platform/device_name.h"

#include <algorithm>
#include <array>

namespace zelvar {
namespace {

wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - (L'a' - L'A')) : c; }

bool SameLetters(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) { return Upper(x) == Upper(y); });
}

// COM and LPT with a digit from 1, or with a superscript one, two or three.
bool IsNumberedPort(std::wstring_view stem) {
  if (stem.size() != 4 || !(SameLetters(stem.substr(0, 3), L"COM") || SameLetters(stem.substr(0, 3), L"LPT"))) {
    return false;
  }
  const wchar_t number = stem[3];
  return (number >= L'1' && number <= L'9') || number == L'\u00B9' || number == L'\u00B2' || number == L'\u00B3';
}

}  // namespace

bool IsDeviceName(std::wstring_view path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
  // "C:CON" names CON on drive C.
  if (slash == std::wstring_view::npos && name.size() >= 2 && name[1] == L':') name.remove_prefix(2);
  // The system drops whatever follows the name after a dot or a colon, and trailing
  // blanks before that, before it compares.
  name = name.substr(0, name.find_first_of(L".:"));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  constexpr std::array<std::wstring_view, 6> kDevices{L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  return IsNumberedPort(name) ||
         std::ranges::any_of(kDevices, [name](std::wstring_view device) { return SameLetters(name, device); });
}

}  // namespace zelvar
