/*
 * Decides whether a name from a settings or language file may be used as a bare file name in the
 * language folder. It refuses empty names, trailing dots or blanks, control characters, the listed
 * characters, and device names whatever extension follows them.
 */
#include "lang/plain_file_name.h"

#include <algorithm>
#include <array>

#include "platform/name_case.h"

namespace zelvar {
namespace {

constexpr std::wstring_view kRefusedCharacters = L"\\/:*?\"<>|";

// Windows opens these devices whatever folder or extension a path gives them.
constexpr std::array<std::wstring_view, 24> kDevices{
    L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1", L"COM2",   L"COM3",   L"COM4",
    L"COM5", L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1",   L"LPT2",   L"LPT3",
    L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8", L"LPT9",   L"CONIN$", L"CONOUT$",
};

bool NamesDevice(std::wstring_view name) {
  // The stem runs to the first dot, or covers the whole name when there is none. "NUL.bmp" and
  // "con.tar.gz" are thus tested as "NUL" and "con", and "CON .txt" as "CON" once the trailing
  // blanks are trimmed.
  std::wstring_view stem = name.substr(0, name.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);
  return std::ranges::any_of(kDevices, [&](std::wstring_view device) { return EqualIgnoringCase(stem, device); });
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) {
  if (name.empty() || name.back() == L'.' || name.back() == L' ') return false;  // "." and ".." too
  const bool refused = std::ranges::any_of(
      name, [](wchar_t c) { return c < L' ' || kRefusedCharacters.find(c) != std::wstring_view::npos; });
  return !refused && !NamesDevice(name);
}

}  // namespace zelvar
