#pragma once
// The hotkey file: one line per binding slot, in slot order, each the slot's
// combination as hotkey text (an empty line for none), in the system's code page, with
// CR LF after every line. A file the program writes has exactly one line per slot.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "hotkeys/hotkey_text.h"
#include "hotkeys/hotkey_value.h"
#include "platform/code_page.h"

namespace zelvar {

inline constexpr std::size_t kHotkeySlotCount = 13;
inline constexpr wchar_t kHotkeyFileName[] = L"HotKeys.dat";

// Slot N (1 to 13) is element N - 1; 0 is no combination.
using HotkeySlots = std::array<HotkeyValue, kHotkeySlotCount>;

// Lines 1 to 13 by position; a line that names no valid combination, and a line the
// file does not have (a short file), give 0. Lines after the thirteenth are not read.
HotkeySlots SlotsFromLines(std::span<const std::string> lines, const HotkeyText& text, const CodePage& codePage);

// Exactly thirteen lines, in the key names of the layout active now.
std::vector<std::string> LinesFromSlots(const HotkeySlots& slots, const HotkeyText& text, const CodePage& codePage);

}  // namespace zelvar
