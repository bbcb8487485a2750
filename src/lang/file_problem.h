#pragma once
// A file the program could not read or write, told to the user in the language in use.
#include <string>

#include "lang/language_texts.h"
#include "platform/file_error.h"

namespace zelvar {

struct FileReport {
  enum class Kind { NotRead, NotWritten };
  Kind kind;
  FileProblem problem;

  bool operator==(const FileReport&) const = default;
};

// The message that says which file and why.
std::wstring Describe(const FileReport& report, const LanguageTexts& language);

}  // namespace zelvar
