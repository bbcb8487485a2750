#pragma once
// The options over a recording view, loaded from a settings file and shown, with every
// step they run logged.
#include <string>
#include <utility>
#include <vector>

#include "app/options_logic.h"
#include "recording_options_view.h"

namespace zelvar {

struct OptionsHarness {
  explicit OptionsHarness(std::vector<std::string> file = DefaultSettingsLines()) {
    logic.steps = {.BuildMiniMode = Logged("BuildMiniMode"),
                   .PlaceMiniMode = Logged("PlaceMiniMode"),
                   .RecolourMiniMode = Logged("RecolourMiniMode"),
                   .LanguageCommitted = Logged("LanguageCommitted"),
                   .RestoreLanguage = Logged("RestoreLanguage")};
    logic.LoadSettings(std::move(file), KeepLanguage);
    logic.ShowSettings();
    log.clear();
  }

  static std::string KeepLanguage(const std::string& stored) { return stored; }

  WindowStep Logged(std::string name) {
    return [this, name] { log.push_back(name); };
  }

  // What the settings lines would give at the next start.
  SettingsFileValues InLines() const { return ReadSettingsLines(logic.SettingsLines(), KeepLanguage); }

  // A user's click on the check item, which flips itself first.
  void ClickCheck(Option option) {
    view.checks[option] = !view.OptionChecked(option);
    logic.OptionCheckClicked(option);
  }

  CallLog log;
  Settings settings;
  RecordingOptionsView view{log};
  OptionsLogic logic{view, settings};
};

}  // namespace zelvar
