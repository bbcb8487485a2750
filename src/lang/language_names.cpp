/*
 * Turns the folder's file names into the language box's sorted names, and maps a stored language
 * name onto one of those names. Every comparison goes through EqualIgnoringCase or
 * CompareIgnoringCase. LanguageNames always adds English when it is missing, so ResolveLanguage's
 * fallback finds an entry whenever its names came from there.
 */
#include "lang/language_names.h"

#include <algorithm>

#include "lang/built_in_english.h"
#include "lang/plain_file_name.h"
#include "platform/name_case.h"

namespace zelvar {
namespace {

bool IsLanguageFileName(std::wstring_view fileName) {
  // The size must be strictly greater, so a file named only ".lng" gives no empty language name.
  // The suffix is compared without regard to case, so "Deutsch.LNG" counts and becomes "Deutsch".
  return fileName.size() > kLanguageFileExtension.size() &&
         EqualIgnoringCase(fileName.substr(fileName.size() - kLanguageFileExtension.size()),
                           kLanguageFileExtension);
}

const std::wstring* EntryFor(std::wstring_view language, std::span<const std::wstring> names) {
  const auto found =
      std::ranges::find_if(names, [&](const std::wstring& name) { return EqualIgnoringCase(name, language); });
  // The pointer points into `names` and stays valid only while that span's storage is unchanged;
  // it is nullptr when no name matches.
  return found == names.end() ? nullptr : &*found;
}

}  // namespace

std::vector<std::wstring> LanguageNames(std::span<const std::wstring> fileNames) {
  std::vector<std::wstring> names;
  for (const std::wstring& fileName : fileNames) {
    if (IsLanguageFileName(fileName)) names.push_back(fileName.substr(0, fileName.size() - kLanguageFileExtension.size()));
  }
  // This check ignores case, so a folder holding "english.lng" keeps "english" and gets no second
  // "English".
  if (!EntryFor(kEnglish, names)) names.emplace_back(kEnglish);
  // Names that differ only in case (possible on other file systems) keep one order too.
  std::ranges::sort(names, [](const std::wstring& a, const std::wstring& b) {
    const std::weak_ordering order = CompareIgnoringCase(a, b);
    // Names equal without regard to case fall back to comparing code units. "English" sorts before
    // "english" because L'E' is less than L'e'.
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

std::wstring ResolveLanguage(std::wstring_view stored, std::span<const std::wstring> names) {
  // A stored name that is not plain, such as one containing "\", skips the lookup and falls
  // through to English.
  const std::wstring* entry = IsPlainFileName(stored) ? EntryFor(stored, names) : nullptr;
  if (!entry) entry = EntryFor(kEnglish, names);
  // The entry's own spelling is returned, so a stored "deutsch" gives "Deutsch". The literal
  // kEnglish is used only when `names` has no English entry.
  return entry ? *entry : std::wstring(kEnglish);
}

bool IsEnglish(std::wstring_view language) { return EqualIgnoringCase(language, kEnglish); }

}  // namespace zelvar
