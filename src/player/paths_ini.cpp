/*
 * Turns the text of a paths.ini into the player's playlist folder in three stages:
 * ReadWinampSection scans lines and keeps the first m3udir and inidir of the matching section as
 * views into the text, Expand substitutes %NAME% and {n} references through PathVariables, and
 * PlaylistFolderFromPathsIni picks a setting, anchors a relative result at the player folder and
 * appends a trailing backslash. The views stay valid only while the passed text lives, which it
 * does for the whole call.
 */
#include "player/paths_ini.h"

#include <cwctype>

namespace zelvar {
namespace {

constexpr std::wstring_view kBlanks = L" \t";
constexpr std::wstring_view kLineEnds = L"\r\n";
constexpr wchar_t kByteOrderMark = 0xFEFF;
// More digits than this name no special folder.
constexpr std::size_t kMaxCsidlDigits = 9;

std::wstring_view Trim(std::wstring_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  // find_last_not_of succeeds whenever find_first_not_of did, so the length is at least 1: "  a b
  // " gives "a b".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::wstring_view Unquote(std::wstring_view value) {
  if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Names in "paths.ini" are ASCII; the profile functions ignore their case.
bool SameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

struct FolderSettings {
  std::optional<std::wstring_view> m3uDir;
  std::optional<std::wstring_view> iniDir;
};

void Remember(std::optional<std::wstring_view>& setting, std::wstring_view value) {
  if (!setting) setting = value;
}

FolderSettings ReadWinampSection(std::wstring_view ini) {
  if (ini.starts_with(kByteOrderMark)) ini.remove_prefix(1);
  FolderSettings settings;
  bool inWinamp = false;
  while (!ini.empty()) {
    const auto lineEnd = ini.find_first_of(kLineEnds);
    const std::wstring_view line = Trim(ini.substr(0, lineEnd));
    ini.remove_prefix(lineEnd == std::wstring_view::npos ? ini.size() : lineEnd + 1);

    if (line.starts_with(L'[')) {
      const auto close = line.find(L']');
      // A header without ']' leaves the section state false, so keys after a broken header are not
      // read.
      inWinamp = close != std::wstring_view::npos &&
                 SameName(Trim(line.substr(1, close - 1)), L"Winamp");
      continue;
    }
    const auto equals = line.find(L'=');
    if (!inWinamp || equals == std::wstring_view::npos) continue;
    const std::wstring_view key = Trim(line.substr(0, equals));
    const std::wstring_view value = Unquote(Trim(line.substr(equals + 1)));
    if (SameName(key, L"m3udir")) Remember(settings.m3uDir, value);
    if (SameName(key, L"inidir")) Remember(settings.iniDir, value);
  }
  return settings;
}

bool IsDigits(std::wstring_view text) {
  if (text.empty()) return false;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

int ToNumber(std::wstring_view digits) {
  int number = 0;
  for (const wchar_t c : digits) number = number * 10 + (c - L'0');
  return number;
}

// A %NAME% or {n} at `at`, with the position after it.
struct Reference {
  wchar_t opening;
  std::wstring_view name;
  std::size_t end;
};

std::optional<Reference> ReferenceAt(std::wstring_view text, std::size_t at) {
  const wchar_t opening = text[at];
  if (opening != L'%' && opening != L'{') return std::nullopt;
  const auto close = text.find(opening == L'%' ? L'%' : L'}', at + 1);
  // An empty name ("%%" or "{}") is no reference, so its first character is copied as text.
  if (close == std::wstring_view::npos || close == at + 1) return std::nullopt;
  return Reference{opening, text.substr(at + 1, close - at - 1), close + 1};
}

// Nothing when a {n} names no special folder: the player cannot be writing there, and
// the installation folder is then the better guess.
std::optional<std::wstring> Expand(std::wstring_view text, const PathVariables& variables) {
  std::wstring expanded;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto reference = ReferenceAt(text, at);
    // An unknown %NAME% copies only its '%' and scanning moves on by one character, so its closing
    // '%' can open another reference: with A unset and B set, "%A%B%" gives "%A" followed by B's
    // value.
    if (reference && reference->opening == L'%') {
      if (const auto value = variables.Environment(reference->name)) {
        expanded += *value;
        at = reference->end;
        continue;
      }
    } else if (reference && IsDigits(reference->name)) {
      // Names longer than nine digits are not converted, which keeps ToNumber within int; they
      // count as no folder.
      const auto folder = reference->name.size() <= kMaxCsidlDigits
                              ? variables.KnownFolder(ToNumber(reference->name))
                              : std::nullopt;
      // One unresolvable {n} discards the whole setting rather than leaving a literal brace.
      if (!folder) return std::nullopt;
      expanded += *folder;
      at = reference->end;
      continue;
    }
    expanded += text[at++];
  }
  return expanded;
}

bool IsRelative(std::wstring_view folder) {
  const bool fromRoot = folder.starts_with(L'\\') || folder.starts_with(L'/');
  // Only a leading slash or backslash, or ':' as the second character, counts as absolute;
  // anything else gets the player folder prefixed.
  const bool withDrive = folder.size() >= 2 && folder[1] == L':';
  return !fromRoot && !withDrive;
}

}  // namespace

std::optional<std::wstring> PlaylistFolderFromPathsIni(std::wstring_view pathsIni,
                                                       std::wstring_view playerFolder,
                                                       const PathVariables& variables) {
  const FolderSettings settings = ReadWinampSection(pathsIni);
  // An empty m3udir falls back to inidir, but an empty inidir yields nothing.
  const std::wstring_view named = settings.m3uDir && !settings.m3uDir->empty()
                                      ? *settings.m3uDir
                                      : settings.iniDir.value_or(std::wstring_view());
  if (named.empty()) return std::nullopt;
  auto folder = Expand(named, variables);
  if (!folder || folder->empty()) return std::nullopt;
  // playerFolder is prefixed as is, so it must already end with a separator: "C:\P\" and "Lists"
  // give "C:\P\Lists\".
  if (IsRelative(*folder)) folder->insert(0, playerFolder);
  if (!folder->ends_with(L'\\') && !folder->ends_with(L'/')) folder->push_back(L'\\');
  return folder;
}

}  // namespace zelvar
