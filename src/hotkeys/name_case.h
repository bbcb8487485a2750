#pragma once
// Key names are matched without regard to case. Layouts name keys in their own
// language, so the comparison knows the letters of the Latin, Greek and Cyrillic
// scripts, not only A-Z.
#include <string_view>

namespace zelvar {

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace zelvar
