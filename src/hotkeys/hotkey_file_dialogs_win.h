#pragma once
// The save and open dialogs of hotkey files: any name, in any folder, of type "dat".
#include <windows.h>

#include <optional>
#include <string>

namespace zelvar {

// Asks before replacing a file that is there. The chosen path, or nothing on Cancel.
std::optional<std::wstring> ChooseHotkeyFileToSave(HWND owner, const std::wstring& title);
// Only a file that is there can be chosen. The chosen path, or nothing on Cancel.
std::optional<std::wstring> ChooseHotkeyFileToOpen(HWND owner, const std::wstring& title);

}  // namespace zelvar
