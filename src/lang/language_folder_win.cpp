#include "lang/language_folder_win.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// Language files are a few kilobytes; the pictures they name a few hundred. Anything
// far larger is no file of ours.
constexpr LONGLONG kLargestFile = 16 * 1024 * 1024;

std::wstring SystemReason(DWORD error) {
  wchar_t text[512] = {};
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, static_cast<DWORD>(std::size(text)), nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) {
    --length;
  }
  if (length == 0) return L"Error " + std::to_wstring(error) + L".";
  return std::wstring(text, length);
}

FileError ErrorOf(std::wstring path, DWORD error) { return {std::move(path), SystemReason(error)}; }

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::wstring LanguageFolderOnDisk::PathOf(std::wstring_view fileName) const {
  return folder_ + L"\\" + std::wstring(fileName);
}

std::optional<FileError> LanguageFolderOnDisk::Make() {
  if (::CreateDirectoryW(folder_.c_str(), nullptr)) return std::nullopt;
  const DWORD error = ::GetLastError();
  const DWORD attributes = ::GetFileAttributesW(folder_.c_str());
  if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return ErrorOf(folder_, error);
}

std::vector<std::wstring> LanguageFolderOnDisk::LanguageFileNames() const {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  UniqueFileSearch search(::FindFirstFileExW(PathOf(L"*.lng").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
  if (!search) return names;
  constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  do {
    if (!(found.dwFileAttributes & kNotOrdinary)) names.emplace_back(found.cFileName);
  } while (::FindNextFileW(search.get(), &found));
  return names;
}

FileRead LanguageFolderOnDisk::Read(std::wstring_view fileName) const {
  const std::wstring path = PathOf(fileName);
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable, {}, ErrorOf(path, error)};
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return {FileRead::Outcome::Unreadable, {}, ErrorOf(path, ::GetLastError())};
  if (size.QuadPart > kLargestFile) return {FileRead::Outcome::Unreadable, {}, ErrorOf(path, ERROR_FILE_TOO_LARGE)};
  FileRead read{FileRead::Outcome::Read, std::string(static_cast<std::size_t>(size.QuadPart), '\0'), {}};
  DWORD got = 0;
  // A file that shrank meanwhile reads short; one that grew reads as far as it was.
  if (!read.bytes.empty() &&
      !::ReadFile(file.get(), read.bytes.data(), static_cast<DWORD>(read.bytes.size()), &got, nullptr)) {
    return {FileRead::Outcome::Unreadable, {}, ErrorOf(path, ::GetLastError())};
  }
  read.bytes.resize(got);
  return read;
}

std::optional<FileError> LanguageFolderOnDisk::Write(std::wstring_view fileName, std::string_view bytes) {
  const std::wstring path = PathOf(fileName);
  // Windows refuses to replace a read-only file; Wine would replace it.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return ErrorOf(path, ERROR_ACCESS_DENIED);
  }
  const std::wstring fresh = path + L".new";
  {
    UniqueFile file(::CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file) return ErrorOf(path, ::GetLastError());
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      const DWORD error = ::GetLastError();
      file.reset();
      ::DeleteFileW(fresh.c_str());
      return ErrorOf(path, error);
    }
  }
  if (!::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(fresh.c_str());
    return ErrorOf(path, error);
  }
  return std::nullopt;
}

}  // namespace zelvar
