#include "platform/file_error_win.h"

#include <windows.h>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// Whether another handle keeps the file from being deleted or renamed. Wine and Windows
// answer a rename over such a file with "access denied"; an open asking for the same
// right gets the sharing violation that says what it is.
bool HeldOpenElsewhere(const std::wstring& path) {
  const UniqueFile probe(::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return !probe && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

FileFailure WhyAccessDenied(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFailure::kFolder;
    if (attributes & FILE_ATTRIBUTE_READONLY) return FileFailure::kReadOnly;
    if (HeldOpenElsewhere(path)) return FileFailure::kInUse;
  }
  return FileFailure::kAccessDenied;
}

}  // namespace

FileError FileErrorOf(unsigned long systemCode, const std::wstring& path) {
  const auto code = static_cast<std::uint32_t>(systemCode);
  switch (systemCode) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return {FileFailure::kInUse, code};
    case ERROR_ACCESS_DENIED:
      return {WhyAccessDenied(path), code};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
      return {FileFailure::kNoFolder, code};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return {FileFailure::kBadName, code};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {FileFailure::kDiskFull, code};
    default:
      return {FileFailure::kOther, code};
  }
}

}  // namespace zelvar
