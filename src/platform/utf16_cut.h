#pragma once
// The shell takes tips and balloon texts of a fixed number of UTF-16 units. Cutting
// there must not split a character outside the basic plane into half a surrogate pair.
#include <cstddef>
#include <string_view>

namespace zelvar {

// The longest start of `text` of at most `limit` units that ends on a whole character.
std::wstring_view CutUtf16(std::wstring_view text, std::size_t limit);

}  // namespace zelvar
