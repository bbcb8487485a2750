#pragma once
// A file that another program holds open and shares with nobody, for as long as this
// object lives: what a user's editor or a backup tool may do to the program's files.
#include <filesystem>

#include "platform/unique_handle.h"

namespace zelvar::test_support {

class FileHeldElsewhere {
 public:
  // Returns once the other program holds the file; throws std::runtime_error when it
  // cannot.
  explicit FileHeldElsewhere(const std::filesystem::path& file);
  // Lets go of the file and waits for the other program to end.
  ~FileHeldElsewhere();
  FileHeldElsewhere(const FileHeldElsewhere&) = delete;
  FileHeldElsewhere& operator=(const FileHeldElsewhere&) = delete;

 private:
  UniqueKernelHandle process_;
  UniqueKernelHandle input_;  // closing it tells the holder to end
};

}  // namespace zelvar::test_support
