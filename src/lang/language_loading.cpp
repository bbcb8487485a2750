/*
 * Reads the language files through a LanguageFolder and turns their bytes into LanguageFileTexts
 * with the caller's decoder. PrepareLanguages runs at start-up: it reads the English file, or
 * creates the folder and writes the built-in English file when none is there. LoadLanguage then
 * reads one chosen language. Each read or write failure becomes a FileReport, and the caller
 * decides what to show.
 */
#include "lang/language_loading.h"

#include "lang/built_in_english.h"
#include "lang/language_names.h"

namespace zelvar {
namespace {

std::wstring FileNameOf(std::wstring_view language) {
  // The bare language name is joined to kLanguageFileExtension, so "Deutsch" becomes
  // "Deutsch.lng".
  return std::wstring(language) + std::wstring(kLanguageFileExtension);
}

}  // namespace

PreparedLanguages PrepareLanguages(LanguageFolder& folder, TextDecoder decode) {
  PreparedLanguages prepared;
  const std::wstring englishFile = FileNameOf(kEnglish);
  FileContent read = folder.Read(englishFile);
  switch (read.outcome) {
    case ReadOutcome::kRead:
      prepared.english = LanguageFileTexts(read.bytes, decode);
      break;
    case ReadOutcome::kUnreadable:
      prepared.problems.push_back({FileReport::Kind::NotRead, {folder.PathOf(englishFile), read.error}});
      break;
    case ReadOutcome::kMissing: {
      // Write is tried only when Make reports no failure. Whichever step fails first is the one
      // reported, always as NotWritten, and prepared.english is then left default-constructed.
      std::optional<FileProblem> failure = folder.Make();
      if (!failure) failure = folder.Write(englishFile, BuiltInEnglishFile());
      if (failure) prepared.problems.push_back({FileReport::Kind::NotWritten, std::move(*failure)});
      break;
    }
  }
  return prepared;
}

std::vector<std::wstring> ListLanguages(const LanguageFolder& folder) {
  return LanguageNames(folder.LanguageFileNames());
}

LoadedLanguage LoadLanguage(const LanguageFolder& folder, std::wstring_view language, TextDecoder decode) {
  const std::wstring file = FileNameOf(language);
  FileContent read = folder.Read(file);
  if (read.outcome == ReadOutcome::kRead) return {LanguageFileTexts(read.bytes, decode), std::nullopt};
  // English is matched without regard to case. A failed read of "english" therefore also returns
  // default texts with no problem attached.
  if (IsEnglish(language)) return {};
  return {LanguageFileTexts(), FileReport{FileReport::Kind::NotRead, {folder.PathOf(file), read.error}}};
}

}  // namespace zelvar
