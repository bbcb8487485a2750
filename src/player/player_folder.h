#pragma once
// The player's installation folder from its uninstall entry.
#include <string>
#include <string_view>

namespace zelvar {

// The folder part of a path, with its trailing backslash; empty without a backslash.
std::wstring FolderOfPath(std::wstring_view path);

// The folder of the uninstaller that "UninstallString" names, ending with a backslash,
// or empty when the value holds no backslash. A quoted value counts only up to its
// closing quote, so arguments after it (which may hold backslashes) are ignored.
//
// The shell upper-cases the value (CharUpperBuffW) before calling. Case mapping is the
// system's own table, which a portable build cannot reproduce and a test could only
// fake; it maps character for character, so doing it before the cut gives the same
// folder as after, and this function stays plain string work.
std::wstring PlayerFolderFromUninstallString(std::wstring_view uninstallString);

}  // namespace zelvar
