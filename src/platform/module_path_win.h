#pragma once
// The full path of a loaded module's file (nullptr: the program's own), however long:
// paths under \\?\ or deep folders pass MAX_PATH. Empty when the system cannot say.
#include <windows.h>

#include <string>

namespace zelvar {

std::wstring ModulePath(HMODULE module);

}  // namespace zelvar
