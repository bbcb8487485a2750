// A language file, the names of the files beside it and the picture it names. The
// input is the file; its lines are also taken as the folder's file names and as
// language names stored in the settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "lang/fill_in.h"
#include "lang/language_file.h"
#include "lang/language_keys.h"
#include "lang/language_names.h"
#include "lang/language_picture.h"
#include "lang/plain_file_name.h"
#include "platform/text_lines.h"

using namespace zelvar;

namespace {

std::wstring Latin1(std::string_view bytes) { return WideText(bytes); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const LanguageFileTexts texts(file, Latin1);
  for (const LanguageKey& key : kLanguageKeys) {
    const std::wstring text = texts.Text(key.text);
    FillIn(text, {L"C:\\Zelvar\\Zelvar.dat", L"%1 %2 %3"});
  }
  if (const auto picture = LanguagePictureFile(texts)) FUZZ_CHECK(IsPlainFileName(*picture));

  std::vector<std::wstring> fileNames;
  for (const std::string& line : SplitLines(file)) fileNames.push_back(WideText(line));
  const std::vector<std::wstring> names = LanguageNames(fileNames);
  FUZZ_CHECK(std::ranges::any_of(names, IsEnglish));
  for (const std::wstring& stored : fileNames) {
    const std::wstring language = ResolveLanguage(stored, names);
    FUZZ_CHECK(std::ranges::find(names, language) != names.end());
    FUZZ_CHECK(IsEnglish(language) || IsPlainFileName(language));
  }
  return 0;
}
