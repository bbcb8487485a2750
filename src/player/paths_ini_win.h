#pragma once
// The folder the running player keeps its playlist in, by the "paths.ini" beside its
// program file.
#include <optional>
#include <string>

namespace zelvar {

// Nothing when no player runs, its program file cannot be found, it has no "paths.ini"
// or that names no folder.
std::optional<std::wstring> RunningPlayerPlaylistFolder();

}  // namespace zelvar
