/*
 * Replaces "%1" to "%9" in a message text with the given values, in one left-to-right pass over
 * the text alone.
 */
#include "lang/fill_in.h"

namespace zelvar {

std::wstring FillIn(std::wstring_view text, std::initializer_list<std::wstring_view> values) {
  std::wstring filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] >= L'1' && text[i + 1] <= L'9') {
      const auto number = static_cast<std::size_t>(text[i + 1] - L'1');
      // Example: with two values, "%3" gives number 2, which is not below 2, so "%3" is copied as
      // it is.
      if (number < values.size()) {
        filled += values.begin()[number];
        // Skipping the digit and never rescanning `filled` leaves a "%2" inside an inserted path
        // untouched.
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace zelvar
