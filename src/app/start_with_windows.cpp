/*
 * Turns a click on the start-up item into a change of the Run value, and reports what the registry
 * then holds.
 */
#include "app/start_with_windows.h"

#include "lang/fill_in.h"

namespace zelvar {

StartWithWindows::StartWithWindows(RunKeys& keys, const LanguageTexts& texts) : entry_(keys, L"Zelvar"), texts_(texts) {}

StartWithWindowsShown StartWithWindows::Clicked(bool checked, const std::wstring& programPath) {
  const RunEntryResult result = checked ? entry_.Register(programPath) : entry_.Unregister();
  // The item follows result.registered rather than `checked`, so a change that failed leaves it
  // showing the registry as it is.
  StartWithWindowsShown shown{result.registered, std::nullopt};
  if (result.error) shown.message = FillIn(texts_.Text(kStartWithWindowsFailedMessage), {*result.error});
  return shown;
}

}  // namespace zelvar
