#pragma once
// The main window's "Start when Windows start" item on the registry's Run keys.
#include <functional>
#include <string>

#include "app/start_with_windows.h"
#include "lang/language_texts.h"
#include "system/run_keys_win.h"
#include "widgets/control_set_win.h"

namespace zelvar {

class StartWithWindowsItem {
 public:
  // `texts` must outlive this; `showMessage` tells the user why a click changed nothing.
  StartWithWindowsItem(const LanguageTexts& texts, std::function<void(const std::wstring&)> showMessage);

  // Shows in the main window's item whether the value exists, without running its click
  // handler, and makes each click register or remove it.
  void Bind(ControlSet& mainWindowControls);

 private:
  RegistryRunKeys keys_;
  StartWithWindows logic_;
  std::function<void(const std::wstring&)> showMessage_;
};

}  // namespace zelvar
