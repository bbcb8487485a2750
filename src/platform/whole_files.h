#pragma once
// The program's text files are read whole and written whole. This is the seam through
// which the rest of the program does both, so that tests can stand in for the disk.
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace zelvar {

enum class ReadOutcome : std::uint8_t {
  kRead,        // bytes holds the file
  kMissing,     // there is no such file: the one case that may lead to a new file
  kUnreadable,  // it is there but cannot be read: error says why; leave it alone
};

struct FileContent {
  ReadOutcome outcome = ReadOutcome::kMissing;
  std::string bytes;
  FileError error;
};

class WholeFiles {
 public:
  virtual ~WholeFiles() = default;
  // A file that is marked read-only, or that other programs hold open while they let
  // others read it, is read like any other.
  virtual FileContent Read(const std::wstring& path) = 0;
  // All the bytes or none: on failure the file keeps what it held before. Nothing on
  // success.
  virtual std::optional<FileProblem> Write(const std::wstring& path, std::string_view bytes) = 0;
};

}  // namespace zelvar
