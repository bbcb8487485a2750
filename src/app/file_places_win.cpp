#include "app/file_places_win.h"

#include <windows.h>

#include <string>

#include "platform/module_path_win.h"
#include "platform/unique_handle.h"

namespace zelvar {
namespace {

std::wstring ProgramFolder() {
  std::wstring path = ModulePath(nullptr);
  path.erase(path.find_last_of(L'\\') + 1);
  return path;
}

std::wstring EnvironmentVariable(const wchar_t* name) {
  std::wstring value(::GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  if (value.empty()) return value;
  value.resize(::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

bool FolderExists(const std::wstring& folder) {
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Asking the folder's security or read-only mark would not say whether a file can be
// made there (a full disk, a share, a folder's read-only mark that Windows ignores), so
// one is made, and deleted as its handle closes.
bool CanMakeFilesIn(const std::wstring& folder) {
  const std::wstring probe = folder + L"Zelvar-" + std::to_wstring(::GetCurrentProcessId()) + L".probe";
  const UniqueFile file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(file);
}

}  // namespace

LocatedFilePlaces LocateFilePlaces() {
  const std::wstring programFolder = ProgramFolder();
  const std::wstring appData = EnvironmentVariable(L"APPDATA");
  const bool writable = appData.empty() || CanMakeFilesIn(programFolder);
  const std::wstring dataFolder = appData + L"\\Zelvar\\";
  LocatedFilePlaces located{ChooseFilePlaces(programFolder, dataFolder, {writable, FolderExists})};
  if (!writable && !FolderExists(appData + L"\\Zelvar")) {
    located.dataFolderMade = ::CreateDirectoryW((appData + L"\\Zelvar").c_str(), nullptr) != 0;
  }
  return located;
}

}  // namespace zelvar
