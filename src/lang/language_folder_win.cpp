/*
 * Implements the language folder on disk. Paths are the folder and the file name joined by a
 * backslash, Make creates the folder, and LanguageFileNames lists the ordinary *.lng files. Read
 * and Write pass full paths to the DiskFiles member.
 */
#include "lang/language_folder_win.h"

#include <windows.h>

#include "platform/file_error_win.h"
#include "platform/unique_handle.h"

namespace zelvar {

std::wstring LanguageFolderOnDisk::PathOf(std::wstring_view fileName) const {
  return folder_ + L"\\" + std::wstring(fileName);
}

std::optional<FileProblem> LanguageFolderOnDisk::Make() {
  if (::CreateDirectoryW(folder_.c_str(), nullptr)) return std::nullopt;
  // The error is saved before GetFileAttributesW, because that call may set the last error itself.
  const DWORD error = ::GetLastError();
  const DWORD attributes = ::GetFileAttributesW(folder_.c_str());
  // A failed create counts as success only when the name already exists and is a folder. A file of
  // that name is reported as a problem with the create's error.
  if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return FileProblem{folder_, FileErrorOf(error, folder_)};
}

std::vector<std::wstring> LanguageFolderOnDisk::LanguageFileNames() const {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  UniqueFileSearch search(::FindFirstFileExW(PathOf(L"*.lng").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
  // When nothing matches, or there is no folder, the list is empty.
  if (!search) return names;
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  // The first entry comes from FindFirstFileExW, so it is examined before FindNextFileW is called,
  // hence the do-while.
  do {
    if (!(found.dwFileAttributes & kNotOrdinary)) names.emplace_back(found.cFileName);
  } while (::FindNextFileW(search.get(), &found));
  return names;
}

FileContent LanguageFolderOnDisk::Read(std::wstring_view fileName) const { return files_.Read(PathOf(fileName)); }

std::optional<FileProblem> LanguageFolderOnDisk::Write(std::wstring_view fileName, std::string_view bytes) {
  return files_.Write(PathOf(fileName), bytes);
}

}  // namespace zelvar
