#pragma once
// Language files name other files: the settings name the language, a language names its
// picture. Such a name may only ever mean a file inside the language folder.
#include <string_view>

namespace zelvar {

// A name that stays inside its folder: no separators, no drive or stream (":"), not "."
// or "..", none of the characters Windows refuses in names, no trailing dot or blank
// (which Windows drops), and not a device such as "CON" or "NUL.bmp".
bool IsPlainFileName(std::wstring_view name);

}  // namespace zelvar
