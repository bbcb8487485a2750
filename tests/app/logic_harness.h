#pragma once
// The main window's logic on a recording player and view, every action's hotkey
// registered under an id of its own.
#include <cstdint>

#include "app/main_window_logic.h"
#include "recording_doubles.h"

namespace zelvar {

struct LogicHarness {
  explicit LogicHarness(const LanguageTexts& texts = builtInTexts) : logic(view, player, texts) {
    for (const ActionRow& row : ActionTable()) logic.SetRegistrationId(row.action, IdOf(row.action));
  }

  static std::uint16_t IdOf(Action action) { return 0xC000 + NumberOf(action); }

  void Press(Action action) {
    logic.OnHotkeyPressed(RowOf(action).initialHotkey, IdOf(action));
  }
  void ShowPlayerRunning(bool running) { view.checks[CheckItem::PlayerRunningCheck] = running; }

  static inline const BuiltInTexts builtInTexts;

  CallLog log;
  RecordingPlayer player{log};
  RecordingView view{log};
  MainWindowLogic logic;
};

}  // namespace zelvar
