#include "lang/file_problem.h"

#include "lang/fill_in.h"

namespace zelvar {

std::wstring Describe(const FileProblem& problem, const LanguageTexts& language) {
  const LanguageText& text =
      problem.kind == FileProblem::Kind::NotRead ? kFileNotReadMessage : kFileNotWrittenMessage;
  return FillIn(language.Text(text), {problem.error.path, problem.error.reason});
}

}  // namespace zelvar
