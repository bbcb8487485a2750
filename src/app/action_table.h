#pragma once
// The thirteen actions a hotkey can run, with everything the main window, the MiniMode
// panel and the settings file know about each.
#include <cstdint>
#include <span>
#include <string_view>

#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_value.h"
#include "lang/language_texts.h"

namespace zelvar {

// An action's number is also the place of its hotkey entry in the grid and
// of its line in the hotkey file.
enum class Action : std::uint8_t {
  Previous = 1,
  PlayPause,
  Stop,
  Next,
  RepeatAll,
  ShowMiniMode,
  SkipBack5Sec,
  SkipForward5Sec,
  StartClosePlayer,
  ShowMainMenu,
  Shuffling,
  VolumeUp,
  VolumeDown,
};
inline constexpr int kActionCount = 13;

constexpr int NumberOf(Action action) { return static_cast<int>(action); }

// Pixels at 96 DPI in the main window's client area.
struct GridPlace {
  int x;
  int y;
};

struct ActionRow {
  Action action;
  LanguageText label;  // the caption above the entry control
  // How the "Used" and "Not used" lists and the settings file's UsedKeys block name it.
  std::wstring_view usedListName;
  LanguageText miniMode;  // its short caption on the MiniMode panel
  // What the entry control shows before a hotkey file is read.
  HotkeyValue initialHotkey;
  // The entry control refuses a key alone or with Shift alone and puts these modifiers
  // in its place.
  HotkeyValue substituteModifiers;
  GridPlace labelAt;
  GridPlace entryAt;
};

// The rows in action-number order.
std::span<const ActionRow, kActionCount> ActionTable();
const ActionRow& RowOf(Action action);

// The combinations the hotkey grid starts with, in slot order.
HotkeySlots InitialHotkeySlots();

}  // namespace zelvar
