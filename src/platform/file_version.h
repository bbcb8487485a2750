#pragma once
// The version of the common controls library this program runs with.
#include <compare>
#include <optional>

namespace zelvar {

struct FileVersion {
  unsigned major = 0;
  unsigned minor = 0;
  auto operator<=>(const FileVersion&) const = default;
};

// As the loaded library (the copy the manifest binds) reports it through its own
// DllGetVersion; none when it is not loaded or does not say.
std::optional<FileVersion> CommonControlsVersion();

}  // namespace zelvar
