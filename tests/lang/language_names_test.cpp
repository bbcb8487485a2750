/*
 * Checks LanguageNames, which turns file names into the sorted list of languages for the box, and
 * ResolveLanguage, which maps the name kept in the settings to one of those entries.
 */
#include "lang/language_names.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

using Names = std::vector<std::wstring>;

// Only a name with a non-empty stem ending in .lng, in any case, is listed. English is added
// unless a file already gives it in some spelling.
TEST(LanguageNames, ListsLanguageFilesSortedWithoutRegardToCase) {
  const struct {
    const char* name;
    Names files;
    Names list;
  } cases[] = {
      {"sorted without regard to case",
       {L"Magyar.lng", L"English.lng", L"deutsch.lng", L"Zulu.lng"},
       {L"deutsch", L"English", L"Magyar", L"Zulu"}},
      {"the extension in any case", {L"English.lng", L"Polski.LNG"}, {L"English", L"Polski"}},
      {"only files that end in .lng",
       {L"English.lng", L"Deutsch.lngx", L"Magyar.lng.bak", L".lng"},
       {L"English"}},
      {"English although its file is missing", {L"Magyar.lng"}, {L"English", L"Magyar"}},
      {"English from a file in other letters", {L"english.lng"}, {L"english"}},
      {"an empty folder", {}, {L"English"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageNames(c.files), c.list) << c.name;
  }
}

// A stored name matches an entry without regard to case. Anything else, including a name with a
// path, a drive, dots or nothing at all, falls back to English.
TEST(ResolveLanguage, GivesTheEntryTheStoredNameMeansOrEnglish) {
  const Names names{L"Deutsch", L"English", L"Magyar"};
  const struct {
    const wchar_t* stored;
    const wchar_t* language;
  } cases[] = {
      {L"Magyar", L"Magyar"},
      {L"MAGYAR", L"Magyar"},  // the entry's spelling, so the box selects it
      {L"magyar", L"Magyar"},
      {L"Polski", L"English"},  // no such file
      {L"", L"English"},        // a settings file without the key
      {L"..\\Magyar", L"English"},
      {L"..\\..\\Windows\\win", L"English"},
      {L"Sub/Magyar", L"English"},
      {L"C:Magyar", L"English"},
      {L"C:\\Zelvar\\Lng\\Magyar", L"English"},
      {L".", L"English"},
      {L"..", L"English"},
      {L"Magyar.", L"English"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveLanguage(c.stored, names), c.language) << testing::PrintToString(std::wstring(c.stored));
  }
  // The fallback takes the list's own spelling of English.
  EXPECT_EQ(ResolveLanguage(L"Polski", Names{L"english", L"Magyar"}), L"english");
}

}  // namespace
}  // namespace zelvar
