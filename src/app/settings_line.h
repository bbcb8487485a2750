#pragma once
// How a line of the settings file reads: nothing is trimmed, and names are compared
// with the keys exactly, letter case included.
#include <optional>
#include <string_view>

namespace zelvar {

// An empty line, or one whose first byte is "/", "#" or "!": it sets nothing and goes
// back out unchanged.
bool IsBlankOrComment(std::string_view line);

struct SettingLine {
  std::string_view name;
  // Everything after the first "="; none when the line has no "=" or ends with its
  // first one, and then the whole line is the name.
  std::optional<std::string_view> value;
};
SettingLine SplitSettingLine(std::string_view line);

// The line a value of the key is written over: its name is the key, or it is the key
// with an empty value.
bool IsLineOfKey(std::string_view line, std::string_view key);

}  // namespace zelvar
