#include "platform/disk_files_win.h"

#include <windows.h>

#include "platform/device_name.h"
#include "platform/file_error_win.h"
#include "platform/unique_handle.h"

namespace zelvar {
namespace {

FileContent Unreadable(FileError error) { return {ReadOutcome::kUnreadable, {}, error}; }

FileContent UnreadableForLastError(const std::wstring& path) { return Unreadable(FileErrorOf(::GetLastError(), path)); }

}  // namespace

FileContent DiskFiles::Read(const std::wstring& path) {
  if (IsDeviceName(path)) return Unreadable({FileFailure::kDevice, 0});
  // Only reading: whoever else has the file open, for reading or writing, is let be, and
  // so is the read-only mark. Only a program that shares it with nobody keeps it from us.
  const UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return {ReadOutcome::kMissing, {}, {}};
    return Unreadable(FileErrorOf(code, path));
  }
  // A pipe or a device reached by a name the check above does not know.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return Unreadable({FileFailure::kDevice, 0});
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return UnreadableForLastError(path);
  if (static_cast<std::uint64_t>(size.QuadPart) > kLargestTextFile) return Unreadable({FileFailure::kTooLarge, 0});

  FileContent content{ReadOutcome::kRead, std::string(static_cast<std::size_t>(size.QuadPart), '\0'), {}};
  std::size_t done = 0;
  while (done < content.bytes.size()) {
    DWORD read = 0;
    const auto wanted = static_cast<DWORD>(content.bytes.size() - done);
    if (!::ReadFile(file.get(), content.bytes.data() + done, wanted, &read, nullptr)) return UnreadableForLastError(path);
    if (read == 0) break;  // it has become shorter since its size was asked
    done += read;
  }
  content.bytes.resize(done);
  return content;
}

std::optional<FileProblem> DiskFiles::Write(const std::wstring& path, std::string_view bytes) {
  return WriteWholeFile(layer_, path, bytes);
}

}  // namespace zelvar
