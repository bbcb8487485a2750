#include "platform/name_case.h"

#include <algorithm>

namespace zelvar {
namespace {

bool Within(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }

// Maps a small letter to its capital; other characters stay as they are.
wchar_t Capital(wchar_t c) {
  if (Within(c, L'a', L'z')) return c - 0x20;
  if (Within(c, 0xE0, 0xFE) && c != 0xF7) return c - 0x20;  // Latin-1, not the ÷ sign
  if (c == 0xFF) return 0x178;                                // ÿ
  if (Within(c, 0x100, 0x17F)) {
    // Latin Extended-A pairs capital and small letter; the pairs start on an even code
    // except from Ĺ to ň and from Ź to ž, and ĸ, ŉ and ſ have no pair.
    const bool oddPairs = Within(c, 0x139, 0x148) || Within(c, 0x179, 0x17E);
    const bool unpaired = c == 0x138 || c == 0x149 || c == 0x17F;
    const bool small = (c % 2 == 0) == oddPairs;
    return small && !unpaired ? c - 1 : c;
  }
  if (Within(c, 0x3B1, 0x3CB) && c != 0x3C2) return c - 0x20;  // Greek, ς apart
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  if (Within(c, 0x3AD, 0x3AF)) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (Within(c, 0x3CD, 0x3CE)) return c - 0x3F;
  if (Within(c, 0x430, 0x44F)) return c - 0x20;  // Cyrillic
  if (Within(c, 0x450, 0x45F)) return c - 0x50;
  return c;
}

}  // namespace

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) { return Capital(x) == Capital(y); });
}

std::weak_ordering CompareIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(),
      [](wchar_t x, wchar_t y) -> std::weak_ordering { return Capital(x) <=> Capital(y); });
}

}  // namespace zelvar
