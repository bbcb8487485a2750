#pragma once
// Running the player's program file.
#include <string_view>

namespace zelvar {

// Runs "Winamp.exe" in `folder` (ending with a backslash) with its normal window and
// does not wait for it. An empty folder takes the first "Winamp.exe" in a folder of
// the PATH that does not depend on the current folder. False when it did not start.
bool RunPlayerProgram(std::wstring_view folder);

}  // namespace zelvar
