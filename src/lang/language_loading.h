#pragma once
// Reading the language files: the English file made to exist at start-up, the list of
// languages, and one language's texts when it is applied. Nothing here ends the
// program: whatever cannot be read or written is reported, and the built-in English
// texts stand in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/file_problem.h"
#include "lang/language_file.h"
#include "lang/language_folder.h"

namespace zelvar {

struct PreparedLanguages {
  // The English texts for the messages of start-up, before any language is applied:
  // "English.lng" as the user may have edited it, or the built-in ones.
  LanguageFileTexts english;
  std::vector<FileReport> problems;
};

// Makes the folder when missing and writes the built-in "English.lng" when there is
// none. An "English.lng" that is there is never written, even when it cannot be read.
PreparedLanguages PrepareLanguages(LanguageFolder& folder, TextDecoder decode);

// The language box's entries (LanguageNames over the folder's files).
std::vector<std::wstring> ListLanguages(const LanguageFolder& folder);

struct LoadedLanguage {
  LanguageFileTexts texts;
  std::optional<FileReport> problem;
};

// The texts of `language`'s file. A file that cannot be read gives the built-in English
// texts, and a problem to tell unless it is English's, which PrepareLanguages has told.
LoadedLanguage LoadLanguage(const LanguageFolder& folder, std::wstring_view language, TextDecoder decode);

}  // namespace zelvar
