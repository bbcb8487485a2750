#pragma once
// The language box's entries and the language a stored name means.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar {

// The names of the language files, without ".lng", sorted without regard to case.
// "English" is always one of them: the built-in English stands in for a missing file.
// A name the pattern "*.lng" found that does not end in ".lng" (Windows matches
// "Deutsch.lngx" through its short name "DEUTSC~1.LNG") is no language file.
std::vector<std::wstring> LanguageNames(std::span<const std::wstring> fileNames);

// The entry of `names` that `stored` (the settings' "Language") means, matched without
// regard to case, so the box selects it; "English" for a name that is in no entry or
// is no plain file name. A name from a file is never a path.
std::wstring ResolveLanguage(std::wstring_view stored, std::span<const std::wstring> names);

bool IsEnglish(std::wstring_view language);

}  // namespace zelvar
