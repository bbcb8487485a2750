#pragma once
// What the language code needs of the language folder "Lng": its language files and
// the pictures they name. Windows implements it on files; tests with a stand-in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_files.h"

namespace zelvar {

// In the program's folder.
inline constexpr wchar_t kLanguageFolderName[] = L"Lng";

class LanguageFolder {
 public:
  virtual ~LanguageFolder() = default;

  // The full path of a file in the folder, as messages name it.
  virtual std::wstring PathOf(std::wstring_view fileName) const = 0;
  // Makes the folder when there is none.
  virtual std::optional<FileProblem> Make() = 0;
  // The names of the ordinary files (not hidden, not system, no folders) that the
  // pattern "*.lng" finds, in any order.
  virtual std::vector<std::wstring> LanguageFileNames() const = 0;
  // A file in the folder by its name; shared with other readers and writers.
  virtual FileContent Read(std::wstring_view fileName) const = 0;
  // A file in the folder by its name, all or nothing: on failure the file is as before.
  virtual std::optional<FileProblem> Write(std::wstring_view fileName, std::string_view bytes) = 0;
};

}  // namespace zelvar
