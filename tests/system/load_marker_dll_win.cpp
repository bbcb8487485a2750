// A stand-in for a system library, planted beside a program under that library's name.
// Loaded into a process, it leaves a mark beside itself, "<its file>.loaded", holding
// the full path of the program that loaded it (UTF-16), and does nothing else: a program
// that takes it for the real library finds none of that library's functions.
#include <windows.h>

#include <string>

#include "platform/unique_handle.h"

namespace {

std::wstring ModulePath(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

void LeaveMark(HMODULE self) {
  const std::wstring mark = ModulePath(self) + L".loaded";
  const std::wstring program = ModulePath(nullptr);
  const zelvar::UniqueFile file(
      ::CreateFileW(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  DWORD written = 0;
  ::WriteFile(file.get(), program.data(), static_cast<DWORD>(program.size() * sizeof(wchar_t)), &written, nullptr);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMark(self);
  return TRUE;
}
