#pragma once
// The language folder as files on disk, read and written through the program's file
// layer (whole-file reads that tell a missing file from one that cannot be read, writes
// that replace a file in one step or not at all).
#include <string>

#include "lang/language_folder.h"
#include "platform/disk_files_win.h"

namespace zelvar {

class LanguageFolderOnDisk final : public LanguageFolder {
 public:
  // `folder` a full path without a trailing backslash.
  explicit LanguageFolderOnDisk(std::wstring folder) : folder_(std::move(folder)) {}

  std::wstring PathOf(std::wstring_view fileName) const override;
  std::optional<FileProblem> Make() override;
  std::vector<std::wstring> LanguageFileNames() const override;
  FileContent Read(std::wstring_view fileName) const override;
  std::optional<FileProblem> Write(std::wstring_view fileName, std::string_view bytes) override;

 private:
  std::wstring folder_;
  mutable DiskFiles files_;
};

}  // namespace zelvar
