/*
 * Picks the not-read or the not-saved message for a report. Every kind other than NotRead is told
 * as not saved.
 */
#include "lang/file_problem.h"

#include "lang/file_problem_text.h"

namespace zelvar {

std::wstring Describe(const FileReport& report, const LanguageTexts& language) {
  return report.kind == FileReport::Kind::NotRead ? FileNotReadMessage(report.problem, language)
                                                  : FileNotSavedMessage(report.problem, language);
}

}  // namespace zelvar
