/*
 * Strips and checks the caption's leading entry number, cuts the rest at the last player name
 * (which may be followed only by nothing or a bracketed state), and splits the track text at its
 * first separator.
 */
#include "player/player_caption.h"

#include <string>

namespace zelvar {
namespace {

constexpr std::wstring_view kPlayerName = L" - Winamp";
constexpr std::wstring_view kSeparator = L" - ";

// The entry number the caption begins with, followed by ". "; the rest in `caption`.
std::optional<int> TakeEntryNumber(std::wstring_view& caption) {
  std::size_t digits = 0;
  int number = 0;
  while (digits < caption.size() && caption[digits] >= L'0' && caption[digits] <= L'9') {
    // Refuses a tenth significant digit, so the value stays at most 999,999,999 and fits a 32-bit
    // int.
    if (number > 99'999'999) return std::nullopt;
    number = number * 10 + (caption[digits] - L'0');
    ++digits;
  }
  if (digits == 0 || caption.substr(digits, 2) != L". ") return std::nullopt;
  caption.remove_prefix(digits + 2);
  return number;
}

// What stands after the player's name: nothing, or a state in brackets.
bool IsStateSuffix(std::wstring_view suffix) {
  return suffix.empty() || (suffix.starts_with(L" [") && suffix.ends_with(L']'));
}

}  // namespace

std::optional<TrackNames> NamesFromPlayerCaption(std::wstring_view caption, int entry) {
  // A caption without a number gives nullopt, which never equals an entry. For entry 12, "12. A -
  // B - Winamp" leaves "A - B - Winamp".
  if (TakeEntryNumber(caption) != entry) return std::nullopt;
  const std::size_t playerName = caption.rfind(kPlayerName);
  if (playerName == std::wstring_view::npos || !IsStateSuffix(caption.substr(playerName + kPlayerName.size()))) {
    return std::nullopt;
  }
  const std::wstring_view track = caption.substr(0, playerName);
  // Only the first separator splits, so "A - B - C" gives artist "A" and title "B - C".
  const std::size_t separator = track.find(kSeparator);
  TrackNames names;
  if (separator == std::wstring_view::npos) {
    names.title = track;
  } else {
    names.artist = track.substr(0, separator);
    names.title = track.substr(separator + kSeparator.size());
  }
  if (names.title.empty()) return std::nullopt;
  return names;
}

}  // namespace zelvar
