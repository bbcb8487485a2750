#pragma once
// Writing a file whole or not at all: the bytes go to a new file beside the target,
// reach the disk, and only then take the target's place in one step. A failure at any
// point leaves the target as it was and takes the new file away again, so a cut file
// can never be read back as a short one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace zelvar {

// The file operations the write is made of; the system's in the program, a failing
// one in tests.
class FileLayer {
 public:
  // A new file, open for writing until it is destroyed.
  class Temporary {
   public:
    virtual ~Temporary() = default;
    virtual std::optional<FileError> Write(std::string_view bytes) = 0;
    // Until this succeeds the bytes may still be only in memory.
    virtual std::optional<FileError> Flush() = 0;
  };

  struct Created {
    std::unique_ptr<Temporary> file;  // empty when the creation failed
    std::wstring path;
    FileError error;
  };

  virtual ~FileLayer() = default;
  // In the target's folder, so that the replacement is a rename within one volume.
  virtual Created CreateTemporaryBeside(const std::wstring& target) = 0;
  // Puts the closed temporary file in the target's place in one step, or changes
  // nothing. A target marked read-only is refused, not replaced.
  virtual std::optional<FileError> Replace(const std::wstring& temporary, const std::wstring& target) = 0;
  virtual void Remove(const std::wstring& path) = 0;
};

// The problem names the target, whichever step failed.
std::optional<FileProblem> WriteWholeFile(FileLayer& layer, const std::wstring& target, std::string_view bytes);

}  // namespace zelvar
