// Hotkey text as the user's files and the keyboard layout give it. Parts of the input:
//   the text | the layout's own names, lines of "code=name" over US English (optional)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/stand_in_key_names.h"

using namespace zelvar;

namespace {

// Lines of "code=name"; a line of another form renames nothing.
StandInKeyNames LayoutOf(std::string_view renames) {
  StandInKeyNames keys = StandInKeyNames::UsEnglish();
  while (!renames.empty()) {
    const std::size_t end = renames.find('\n');
    const std::string_view line = renames.substr(0, end);
    renames.remove_prefix(end == std::string_view::npos ? renames.size() : end + 1);
    const std::size_t equals = line.find('=');
    const int code = NumberOf(line, -1);
    if (equals != std::string_view::npos && code >= 0 && code <= 255) {
      keys.Rename(static_cast<std::uint8_t>(code), WideText(line.substr(equals + 1)));
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzParts parts(data, size);
  const std::wstring text = WideText(parts.Next());
  const std::string_view renames = parts.Next();
  const StandInKeyNames keys = LayoutOf(renames);
  const HotkeyText hotkeys(keys);

  const HotkeyValue value = hotkeys.ParseHotkey(text);
  if (value == 0) return 0;
  FUZZ_CHECK(VirtualKeyOf(value) != 0);
  // What is written for a combination may fail to read back (a layout that names a key
  // "+" or gives two keys one name), but never as another combination, on the layout
  // whose names are all different.
  const HotkeyValue readBack = hotkeys.ParseHotkey(hotkeys.FormatHotkey(value));
  if (renames.empty()) FUZZ_CHECK(readBack == value || readBack == 0);
  return 0;
}
