#pragma once
// A language may show a picture (a flag, say) beside the language box: "Options.Image"
// names a file in the language folder, or is "None".
#include <optional>
#include <string>

#include "lang/language_folder.h"
#include "lang/language_texts.h"

namespace zelvar {

// The file the language names: a plain file name ending in ".bmp", ".ico", ".emf",
// ".wmf", ".jpg" or ".jpeg" in any case. None for "None" and for any other name; a
// language that names no picture shows none.
std::optional<std::wstring> LanguagePictureFile(const LanguageTexts& language);

// That file's bytes; none when the language names no picture or the file cannot be
// read. A picture is decoration: one that is missing is passed over without a word.
std::optional<std::string> ReadLanguagePicture(const LanguageFolder& folder, const LanguageTexts& language);

}  // namespace zelvar
