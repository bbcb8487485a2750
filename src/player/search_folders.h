#pragma once
// The folders of a search path that can be trusted to find a program.
#include <string>
#include <string_view>

namespace zelvar {

// The folders of a PATH value that name a place by themselves: a drive with its root
// ("C:\Tools") or a network share ("\\server\share"), without quotes, joined by ";".
// Entries that depend on the current folder or drive ("", ".", "bin", "C:bin", "\bin")
// are dropped: the current folder is wherever the user last was, and a program planted
// there must not run in the player's place.
std::wstring AbsoluteSearchFolders(std::wstring_view pathValue);

}  // namespace zelvar
