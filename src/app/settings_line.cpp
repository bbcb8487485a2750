/*
 * Tells comment lines from setting lines and splits a setting line at its first "=", comparing
 * bytes exactly.
 */
#include "app/settings_line.h"

namespace zelvar {

bool IsBlankOrComment(std::string_view line) {
  return line.empty() || line.front() == '/' || line.front() == '#' || line.front() == '!';
}

SettingLine SplitSettingLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  // Example: "Skin=" gives the name "Skin=" and no value, which is why IsLineOfKey checks that
  // shape on its own.
  if (equals == std::string_view::npos || equals + 1 == line.size()) return {line, std::nullopt};
  return {line.substr(0, equals), line.substr(equals + 1)};
}

bool IsLineOfKey(std::string_view line, std::string_view key) {
  if (SplitSettingLine(line).name == key) return true;
  return line.size() == key.size() + 1 && line.starts_with(key) && line.back() == '=';
}

}  // namespace zelvar
