#include "hotkeys/key_name_source_win.h"

#include <windows.h>

#include <iterator>
#include <utility>

#include "hotkeys/key_name_rule.h"

namespace zelvar {

std::wstring LayoutKeyNameSource::KeyName(std::uint8_t virtualKey) const {
  const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  const LONG parameter = KeyNameParameter(scanCode, virtualKey);
  std::wstring name;
  if (parameter != 0) {
    wchar_t buffer[256] = {};
    // The text ends at the first NUL whether or not the call succeeded.
    GetKeyNameTextW(parameter, buffer, static_cast<int>(std::size(buffer)));
    name = buffer;
  }
  return WithMediaKeyFallback(virtualKey, std::move(name));
}

}  // namespace zelvar
