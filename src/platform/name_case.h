#pragma once
// Names the user sees and types are matched without regard to case: key names, which
// layouts give in their own language, and the names of files. The comparison knows the
// letters of the Latin, Greek and Cyrillic scripts, not only A-Z.
#include <compare>
#include <string_view>

namespace zelvar {

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

// Orders by the capital of each letter: "apple" between "Ant" and "Axe".
std::weak_ordering CompareIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace zelvar
