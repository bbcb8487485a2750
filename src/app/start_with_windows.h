#pragma once
// "Start when Windows start": the item shows whether a Run value names Zelvar, and a
// click changes the registry at once. After a click the item shows what the registry
// holds, not what the click asked for, and a change that did not happen is told. The
// options' Ok and Cancel and the end of the program leave the value alone.
#include <optional>
#include <string>

#include "lang/language_texts.h"
#include "system/run_entry.h"

namespace zelvar {

struct StartWithWindowsShown {
  bool checked = false;
  std::optional<std::wstring> message;  // why the click's change did not happen
};

class StartWithWindows {
 public:
  // Both must outlive this.
  StartWithWindows(RunKeys& keys, const LanguageTexts& texts);

  bool Registered() { return entry_.Registered(); }
  // A click left the item `checked`: registers `programPath` or removes the value.
  StartWithWindowsShown Clicked(bool checked, const std::wstring& programPath);

 private:
  RunEntry entry_;
  const LanguageTexts& texts_;
};

}  // namespace zelvar
