#pragma once
// Message texts leave places for what only the moment knows: "%1" for a file's path,
// "%2" for the system's reason. Translators move them where their language wants them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelvar {

// `text` with "%1" to "%9" replaced by the values in that order. A number beyond the
// values and a "%" before anything else stay as they are, and what a value brings in is
// never replaced again (a path may hold "%2").
std::wstring FillIn(std::wstring_view text, std::initializer_list<std::wstring_view> values);

}  // namespace zelvar
