#include "hotkeys/hotkey_file_dialogs_win.h"

#include <vector>

#include "platform/common_dialogs_win.h"

namespace zelvar {
namespace {

// Room for the longest path the system can take, not only MAX_PATH.
constexpr DWORD kPathRoom = 32768;

// The filter's pairs are separated by NUL characters and end with two.
constexpr wchar_t kFilter[] = L"HotKey Dat\0*.dat\0";

using FileDialog = BOOL (*)(OPENFILENAMEW*);

std::optional<std::wstring> RunFileDialog(FileDialog dialog, HWND owner, const std::wstring& title, DWORD flags) {
  std::vector<wchar_t> path(kPathRoom, L'\0');
  OPENFILENAMEW ofn{sizeof ofn};
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = kPathRoom;
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = L"dat";
  // The program's own files are found through its folder, never the current one, but
  // the dialog is kept from changing it all the same.
  ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Cancel and a failure of the dialog itself both leave the bindings as they are.
  if (!dialog(&ofn)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace

std::optional<std::wstring> ChooseHotkeyFileToSave(HWND owner, const std::wstring& title) {
  return RunFileDialog(SaveFileDialog, owner, title, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
}

std::optional<std::wstring> ChooseHotkeyFileToOpen(HWND owner, const std::wstring& title) {
  return RunFileDialog(OpenFileDialog, owner, title, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

}  // namespace zelvar
