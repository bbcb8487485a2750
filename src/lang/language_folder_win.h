#pragma once
// The language folder as files on disk. Whole-file reads that tell a missing file from
// one that cannot be read, and writes that replace a file in one step or not at all.
#include <string>

#include "lang/language_folder.h"

namespace zelvar {

class LanguageFolderOnDisk final : public LanguageFolder {
 public:
  // `folder` a full path without a trailing backslash.
  explicit LanguageFolderOnDisk(std::wstring folder) : folder_(std::move(folder)) {}

  std::optional<FileError> Make() override;
  std::vector<std::wstring> LanguageFileNames() const override;
  FileRead Read(std::wstring_view fileName) const override;
  std::optional<FileError> Write(std::wstring_view fileName, std::string_view bytes) override;

 private:
  std::wstring PathOf(std::wstring_view fileName) const;

  std::wstring folder_;
};

}  // namespace zelvar
