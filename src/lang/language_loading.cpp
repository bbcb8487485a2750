#include "lang/language_loading.h"

#include "lang/built_in_english.h"
#include "lang/language_names.h"

namespace zelvar {
namespace {

std::wstring FileNameOf(std::wstring_view language) {
  return std::wstring(language) + std::wstring(kLanguageFileExtension);
}

}  // namespace

PreparedLanguages PrepareLanguages(LanguageFolder& folder, TextDecoder decode) {
  PreparedLanguages prepared;
  const std::wstring englishFile = FileNameOf(kEnglish);
  FileRead read = folder.Read(englishFile);
  switch (read.outcome) {
    case FileRead::Outcome::Read:
      prepared.english = LanguageFileTexts(read.bytes, decode);
      break;
    case FileRead::Outcome::Unreadable:
      prepared.problems.push_back({FileProblem::Kind::NotRead, std::move(read.error)});
      break;
    case FileRead::Outcome::Missing: {
      std::optional<FileError> failure = folder.Make();
      if (!failure) failure = folder.Write(englishFile, BuiltInEnglishFile());
      if (failure) prepared.problems.push_back({FileProblem::Kind::NotWritten, std::move(*failure)});
      break;
    }
  }
  return prepared;
}

std::vector<std::wstring> ListLanguages(const LanguageFolder& folder) {
  return LanguageNames(folder.LanguageFileNames());
}

LoadedLanguage LoadLanguage(const LanguageFolder& folder, std::wstring_view language, TextDecoder decode) {
  FileRead read = folder.Read(FileNameOf(language));
  if (read.outcome == FileRead::Outcome::Read) return {LanguageFileTexts(read.bytes, decode), std::nullopt};
  if (IsEnglish(language)) return {};
  return {LanguageFileTexts(), FileProblem{FileProblem::Kind::NotRead, std::move(read.error)}};
}

}  // namespace zelvar
