#pragma once
// A file the program could not read or write, told to the user in the language in use.
#include <string>

#include "lang/language_folder.h"
#include "lang/language_texts.h"

namespace zelvar {

struct FileProblem {
  enum class Kind { NotRead, NotWritten };
  Kind kind;
  FileError error;

  bool operator==(const FileProblem&) const = default;
};

// The message that says which file and why.
std::wstring Describe(const FileProblem& problem, const LanguageTexts& language);

}  // namespace zelvar
