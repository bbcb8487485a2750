#pragma once
// The one message that tells the user that a file was not written or not read: what
// happened, the file, and why, each line in the language in use.
#include <string>

#include "lang/language_texts.h"
#include "platform/file_error.h"

namespace zelvar {

inline constexpr LanguageText kFileNotSavedMessage{"Error.FileNotSaved",
                                                   L"The file was not saved; nothing in it has changed:"};
inline constexpr LanguageText kFileNotReadMessage{"Error.FileNotRead", L"The file could not be read:"};

std::wstring FileNotSavedMessage(const FileProblem& problem, const LanguageTexts& texts);
std::wstring FileNotReadMessage(const FileProblem& problem, const LanguageTexts& texts);

}  // namespace zelvar
