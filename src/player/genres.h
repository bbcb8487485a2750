#pragma once
// The genre names of the ID3v1 tag, numbered from 0.
#include <string_view>

namespace zelvar {

inline constexpr int kGenreCount = 127;
inline constexpr int kNoGenre = 126;  // "NO DATA": the tag names no genre

// Empty for numbers outside the list.
std::string_view GenreName(int number);

}  // namespace zelvar
