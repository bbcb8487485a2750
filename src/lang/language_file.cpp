/*
 * Parses a language file's key=value lines into a map once, then answers each text request by
 * decoding the stored bytes or returning the English text.
 */
#include "lang/language_file.h"

#include "platform/text_lines.h"

namespace zelvar {
namespace {

constexpr std::size_t kShortestKeyLine = 5;

// Called only on lines of at least kShortestKeyLine characters, so line[0] exists.
bool IsComment(std::string_view line) { return line[0] == '!' || line[0] == '#' || line[0] == '/'; }

}  // namespace

LanguageFileTexts::LanguageFileTexts(std::string_view fileBytes, TextDecoder decode) : decode_(decode) {
  for (const std::string& line : SplitLines(fileBytes)) {
    if (line.size() < kShortestKeyLine || IsComment(line)) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Example: "A.B=x=y" gives key "A.B" and value "x=y". insert_or_assign lets the later of two
    // equal keys win.
    values_.insert_or_assign(line.substr(0, equals), line.substr(equals + 1));
  }
}

const std::string* LanguageFileTexts::Value(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::wstring LanguageFileTexts::Text(const LanguageText& text) const {
  const std::string* value = Value(text.key);
  // A default-constructed object has no values, so it always returns English and never calls the
  // null decode_.
  return value ? decode_(*value) : std::wstring(text.english);
}

}  // namespace zelvar
