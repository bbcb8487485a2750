#pragma once
// Why a file could not be read or written, in terms a message to the user can name.
#include <cstdint>
#include <string>

namespace zelvar {

enum class FileFailure : std::uint8_t {
  kNotFound,      // there is no such file: a failure where a file was asked for by name
  kInUse,         // another program holds it open and shares it with nobody
  kAccessDenied,  // the system refuses access to it or to its folder
  kReadOnly,      // it is marked read-only, so it is not replaced
  kFolder,        // the name is that of a folder
  kDevice,        // the name is that of a device (NUL, CON, COM1 ...), not a file
  kTooLarge,      // larger than kLargestTextFile
  kBadName,       // not a valid file name
  kNoFolder,      // its folder does not exist
  kDiskFull,
  kOther,         // anything else: systemCode says what
};

struct FileError {
  FileFailure failure = FileFailure::kOther;
  std::uint32_t systemCode = 0;  // the system's error number, 0 where there was none

  friend bool operator==(const FileError&, const FileError&) = default;
};

// A failure with the file it concerns, for the one message that tells the user.
struct FileProblem {
  std::wstring path;
  FileError error;

  friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// The settings, hotkey and language files are a few kilobytes. A file far beyond that
// is not one of them (a film renamed, a wrong path): it is refused rather than read
// into memory and split into lines.
inline constexpr std::uint64_t kLargestTextFile = 1024 * 1024;

}  // namespace zelvar
