#pragma once
// Numbers in the settings file are decimal text: digits with an optional leading "-",
// no blanks, within a 32-bit signed integer.
#include <optional>
#include <string_view>

namespace zelvar {

std::optional<int> ReadDecimal(std::string_view text);

}  // namespace zelvar
