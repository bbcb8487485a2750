/*
 * Converts between the hotkey file's lines and the thirteen slot values, through hotkey text and
 * the system code page.
 */
#include "hotkeys/hotkey_file.h"

#include <algorithm>

namespace zelvar {

HotkeySlots SlotsFromLines(std::span<const std::string> lines, const HotkeyText& text, const CodePage& codePage) {
  HotkeySlots slots{};
  // Example: a five-line file fills slots 1 to 5 and leaves 6 to 13 at 0; a twenty-line file has
  // only its first thirteen lines read.
  const std::size_t present = std::min(lines.size(), kHotkeySlotCount);
  for (std::size_t i = 0; i < present; ++i) slots[i] = text.ParseHotkey(codePage.ToWide(lines[i]));
  return slots;
}

std::vector<std::string> LinesFromSlots(const HotkeySlots& slots, const HotkeyText& text, const CodePage& codePage) {
  std::vector<std::string> lines;
  lines.reserve(slots.size());
  for (const HotkeyValue value : slots) lines.push_back(codePage.ToBytes(text.FormatHotkey(value)));
  return lines;
}

}  // namespace zelvar
