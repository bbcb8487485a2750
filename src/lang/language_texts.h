#pragma once
// Texts the user sees come from the language in use by key; the program carries the
// English text of each, which stands in while no language supplies the key.
#include <string>
#include <string_view>

namespace zelvar {

struct LanguageText {
  std::string_view key;
  std::wstring_view english;
};

class LanguageTexts {
 public:
  virtual ~LanguageTexts() = default;
  virtual std::wstring Text(const LanguageText& text) const = 0;
};

// The English texts alone, for a program that has no language files to read.
class BuiltInTexts final : public LanguageTexts {
 public:
  std::wstring Text(const LanguageText& text) const override {
    return std::wstring(text.english);
  }
};

inline constexpr LanguageText kPlayerRunningMessage{"Error.WinAmpStarted", L"WinAmp is running!"};
inline constexpr LanguageText kPlayerNotRunningMessage{"Error.WinAmpClosed", L"WinAmp is not running!"};

}  // namespace zelvar
