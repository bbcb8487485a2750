#include "platform/disk_file_layer_win.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/file_error_win.h"
#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// A name left by a write that never finished (the program killed half-way) is not
// reused: the next free number is taken instead.
constexpr int kTemporaryNameAttempts = 100;

FileError LastErrorFor(const std::wstring& path) { return FileErrorOf(::GetLastError(), path); }

class DiskTemporary final : public FileLayer::Temporary {
 public:
  DiskTemporary(UniqueFile file, std::wstring path) : file_(std::move(file)), path_(std::move(path)) {}

  std::optional<FileError> Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
      DWORD written = 0;
      if (!::WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr)) return LastErrorFor(path_);
      bytes.remove_prefix(written);
    }
    return std::nullopt;
  }

  std::optional<FileError> Flush() override {
    if (!::FlushFileBuffers(file_.get())) return LastErrorFor(path_);
    return std::nullopt;
  }

 private:
  UniqueFile file_;
  std::wstring path_;
};

}  // namespace

FileLayer::Created DiskFileLayer::CreateTemporaryBeside(const std::wstring& target) {
  Created created;
  for (int attempt = 1; attempt <= kTemporaryNameAttempts; ++attempt) {
    std::wstring path = target + L".~" + std::to_wstring(attempt) + L".tmp";
    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      created.file = std::make_unique<DiskTemporary>(std::move(file), path);
      created.path = std::move(path);
      return created;
    }
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_EXISTS) {
      created.error = FileErrorOf(code, path);
      return created;
    }
  }
  created.error = {FileFailure::kOther, ERROR_FILE_EXISTS};
  return created;
}

std::optional<FileError> DiskFileLayer::Replace(const std::wstring& temporary, const std::wstring& target) {
  // Windows refuses to rename over a read-only file, Wine does not: the mark is the
  // user's "keep this", so it is honoured here on both.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileError{FileFailure::kFolder, 0};
    if (attributes & FILE_ATTRIBUTE_READONLY) return FileError{FileFailure::kReadOnly, 0};
  }
  if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastErrorFor(target);
  }
  return std::nullopt;
}

void DiskFileLayer::Remove(const std::wstring& path) { ::DeleteFileW(path.c_str()); }

}  // namespace zelvar
