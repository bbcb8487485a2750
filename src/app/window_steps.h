#pragma once
// Steps of start-up and exit that other parts of the program supply to the main window:
// reading and writing its files, the language, the MiniMode panel. A step that has no
// body is left out.
#include <functional>

namespace zelvar {

using WindowStep = std::function<void()>;

inline void RunStep(const WindowStep& step) {
  if (step) step();
}

// In the order start-up runs them.
struct StartupSteps {
  WindowStep PrepareLanguages;
  // Fills the hotkey grid, registers the thirteen hotkeys and hands the main window's
  // logic their registration ids.
  WindowStep LoadHotkeysAtStart;
  WindowStep BuildLanguageList;
  WindowStep LoadSettings;
  WindowStep ShowSettings;
  WindowStep ApplyLanguage;
  WindowStep BuildMiniMode;
};

// In the order the exit command runs them.
struct ExitSteps {
  WindowStep WriteHotkeyFile;
  WindowStep WriteSettingsFile;
};

}  // namespace zelvar
