#pragma once
// The player's installation folder from its uninstall entry in the registry.
#include <string>

namespace zelvar {

// Ends with a backslash; empty when there is no entry or it names no folder. The
// player's installer is a 32-bit program, so on 64-bit Windows its entry lies in the
// 32-bit view of the registry, where a 64-bit program does not look by itself; that
// view comes first, then the 64-bit one.
std::wstring PlayerInstallFolder();

}  // namespace zelvar
