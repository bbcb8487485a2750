#pragma once
// The version a program file or library carries in its version resource.
#include <compare>
#include <optional>
#include <string>

namespace zelvar {

struct FileVersion {
  unsigned major = 0;
  unsigned minor = 0;
  auto operator<=>(const FileVersion&) const = default;
};

// The loaded copy of the library when there is one, else the one the system would load;
// none when the file has no version resource.
std::optional<FileVersion> LibraryFileVersion(const std::wstring& library);

}  // namespace zelvar
