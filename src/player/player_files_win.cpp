#include "player/player_files_win.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// Only a file on a disk: a name may still lead to a pipe or a device (a share's
// "pipe", a link), where a read can wait for good on Zelvar's only thread.
UniqueFile OpenForReading(const std::wstring& path) {
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file && ::GetFileType(file.get()) != FILE_TYPE_DISK) return {};
  return file;
}

std::optional<std::uint64_t> SizeOf(const UniqueFile& file) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

// Fills `bytes` from the file's current position; false when reading fails. A file
// that is shorter than it was leaves `bytes` cut to what was read.
bool ReadInto(const UniqueFile& file, std::string& bytes) {
  constexpr std::size_t kChunk = 1 << 24;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto wanted = static_cast<DWORD>(std::min(bytes.size() - done, kChunk));
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + done, wanted, &read, nullptr)) return false;
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return true;
}

}  // namespace

bool IsExistingFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const UniqueFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  const auto size = SizeOf(file);
  if (!size) return std::nullopt;
  try {
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    if (!ReadInto(file, bytes)) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string ReadStartOfFile(const std::wstring& path, std::size_t limit) {
  const UniqueFile file = OpenForReading(path);
  if (!file) return {};
  const auto size = SizeOf(file);
  if (!size) return {};
  try {
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(*size, limit)), '\0');
    if (!ReadInto(file, bytes)) return {};
    return bytes;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

TagBlock ReadTagBlockOfFile(const std::wstring& path) {
  const UniqueFile file = OpenForReading(path);
  if (!file) return NoTagBlock();
  const auto size = SizeOf(file);
  if (!size || *size < kTagBlockSize) return NoTagBlock();
  LARGE_INTEGER offset{};
  offset.QuadPart = static_cast<LONGLONG>(*size - kTagBlockSize);
  std::string lastBytes(kTagBlockSize, '\0');
  if (!::SetFilePointerEx(file.get(), offset, nullptr, FILE_BEGIN) || !ReadInto(file, lastBytes)) {
    return NoTagBlock();
  }
  return ChooseTagBlock(*size, lastBytes);
}

}  // namespace zelvar
