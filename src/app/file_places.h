#pragma once
// Where the program's files live. Beside the program, as always; but a program folder
// that cannot be written (unpacked under Program Files) would lose every change, so then
// the files are written to the user's application data folder and read from there first
// and from the program folder otherwise: the defaults a package carries still count.
#include <functional>
#include <optional>
#include <string>

#include "platform/whole_files.h"

namespace zelvar {

struct FilePlaces {
  std::wstring folder;          // where files are written; ends with a backslash
  std::wstring fallbackFolder;  // read from when a file is missing in `folder`; empty for none
  std::wstring languageFolder;  // the "Lng" folder, without a trailing backslash

  bool operator==(const FilePlaces&) const = default;
};

struct FolderFacts {
  bool programFolderWritable = true;
  // Whether a folder is there, by full path without a trailing backslash.
  std::function<bool(const std::wstring&)> folderExists;
};

// `programFolder` and `dataFolder` (the user's folder for Zelvar under application data)
// end with a backslash. The language folder is the data folder's "Lng" once there is
// one, else the program folder's when there is one, else the data folder's, so that the
// languages a package carries are found and a missing English file can still be written.
FilePlaces ChooseFilePlaces(const std::wstring& programFolder, const std::wstring& dataFolder,
                            const FolderFacts& facts);

// Reads a file under the places' folder from the fallback folder when it is missing
// there; writes go to the path given.
class FilesWithFallback final : public WholeFiles {
 public:
  // Both must outlive this.
  FilesWithFallback(WholeFiles& files, const FilePlaces& places) : files_(files), places_(places) {}

  FileContent Read(const std::wstring& path) override;
  std::optional<FileProblem> Write(const std::wstring& path, std::string_view bytes) override;

 private:
  WholeFiles& files_;
  const FilePlaces& places_;
};

}  // namespace zelvar
