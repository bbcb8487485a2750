#pragma once
// What the language code needs of the language folder "Lng": its language files and
// the pictures they name. Windows implements it on files; tests with a stand-in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar {

// A file operation that failed: the file's full path and the system's reason, both as
// the user will read them.
struct FileError {
  std::wstring path;
  std::wstring reason;
};

struct FileRead {
  enum class Outcome {
    Read,
    Missing,     // no such file
    Unreadable,  // there, but it cannot be read (no access, held by another program, ...)
  };
  Outcome outcome = Outcome::Missing;
  std::string bytes;  // the whole file when read
  FileError error;    // when not read
};

class LanguageFolder {
 public:
  virtual ~LanguageFolder() = default;

  // Makes the folder when there is none.
  virtual std::optional<FileError> Make() = 0;
  // The names of the ordinary files (not hidden, not system, no folders) that the
  // pattern "*.lng" finds, in any order.
  virtual std::vector<std::wstring> LanguageFileNames() const = 0;
  // A file in the folder by its name; shared with other readers and writers.
  virtual FileRead Read(std::wstring_view fileName) const = 0;
  // A file in the folder by its name, all or nothing: on failure the file is as before.
  virtual std::optional<FileError> Write(std::wstring_view fileName, std::string_view bytes) = 0;
};

}  // namespace zelvar
