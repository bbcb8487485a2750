#pragma once
// The texts of one language file: lines of "key=value", read by the rules translators
// have always written them by.
#include <map>
#include <string>
#include <string_view>

#include "lang/language_texts.h"

namespace zelvar {

// Turns a value's bytes into the text shown: the system's code page on Windows.
using TextDecoder = std::wstring (*)(std::string_view bytes);

class LanguageFileTexts final : public LanguageTexts {
 public:
  // No file: the built-in English texts throughout.
  LanguageFileTexts() = default;
  // A line of fewer than 5 characters, a comment (first character "!", "#" or "/") and a
  // line without "=" say nothing. Otherwise the key is what stands before the first "="
  // and the value all after it, neither trimmed; a key given twice takes the later value.
  LanguageFileTexts(std::string_view fileBytes, TextDecoder decode);

  // The value the file gives the key, exactly as written; none when it gives none.
  const std::string* Value(std::string_view key) const;

  // A key the file lacks shows the English text, whichever language was shown before,
  // so that a language looks the same however it was reached.
  std::wstring Text(const LanguageText& text) const override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
  TextDecoder decode_ = nullptr;
};

}  // namespace zelvar
