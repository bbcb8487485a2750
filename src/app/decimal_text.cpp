/*
 * Parses the whole text as a base-10 int; a "+", a blank, a trailing character or an overflow
 * gives no value.
 */
#include "app/decimal_text.h"

#include <charconv>

namespace zelvar {

std::optional<int> ReadDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace zelvar
