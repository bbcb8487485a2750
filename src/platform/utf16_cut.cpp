/*
 * Shortens a UTF-16 view to at most a given number of units, dropping a final high surrogate whose
 * partner fell past the cut.
 */
#include "platform/utf16_cut.h"

namespace zelvar {
namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::wstring_view CutUtf16(std::wstring_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::wstring_view cut = text.substr(0, limit);
  // For example, with limit 3 over "ab" followed by a surrogate pair, the third unit is the high
  // half, so two units are returned.
  if (!cut.empty() && IsHighSurrogate(cut.back())) cut.remove_suffix(1);
  return cut;
}

}  // namespace zelvar
