#pragma once
// The English language file Zelvar carries and writes as "Lng\English.lng" when there
// is none, so that at least one language always exists.
#include <string>
#include <string_view>

namespace zelvar {

inline constexpr std::wstring_view kEnglish = L"English";
inline constexpr std::wstring_view kLanguageFileExtension = L".lng";

// Its 128 lines, each followed by CR LF.
std::string BuiltInEnglishFile();

}  // namespace zelvar
