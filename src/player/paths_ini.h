#pragma once
// The folder where the player keeps its playlist file, as the "paths.ini" beside the
// player's program file names it.
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

inline constexpr std::wstring_view kPathsIniName = L"paths.ini";

// What folder names in "paths.ini" may refer to; the shell asks the system, tests fake it.
class PathVariables {
 public:
  virtual ~PathVariables() = default;
  // The value of an environment variable, or nothing when it is not set.
  virtual std::optional<std::wstring> Environment(std::wstring_view name) const = 0;
  // The path of a special folder by its CSIDL number, or nothing when there is none.
  virtual std::optional<std::wstring> KnownFolder(int csidl) const = 0;
};

// The folder named by "m3udir", else "inidir", in the section "[Winamp]" of the text
// of a "paths.ini", ending with a backslash; nothing when neither is set or empty.
// Section and key names are compared without regard to case, blanks around keys and
// values and a pair of quotes around a value are dropped, the first setting of a key
// counts: as the system's profile functions read the file.
// %NAME% is replaced by the environment variable; an unknown one stays as written,
// as the system's own expansion leaves it. {n} is replaced by the special folder with
// CSIDL number n; if there is no such folder the setting cannot be honoured and counts
// as not set. A relative folder is taken relative to playerFolder (the running player's
// folder, where "paths.ini" lies), which is how the player itself resolves it.
std::optional<std::wstring> PlaylistFolderFromPathsIni(std::wstring_view pathsIni,
                                                       std::wstring_view playerFolder,
                                                       const PathVariables& variables);

}  // namespace zelvar
