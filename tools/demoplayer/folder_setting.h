#pragma once
// How the player reads a folder setting of its "paths.ini" (after the system has put in
// the %NAME% environment variables): "{n}" stands for the special folder with CSIDL
// number n, and a relative folder lies in the player's own folder.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar::demoplayer {

// The special folder of a CSIDL number; nothing when the system has none of that number.
using SpecialFolders = std::function<std::optional<std::wstring>(int csidl)>;

// The folder the setting names; nothing when the setting is empty or a "{n}" in it names
// no special folder, and the player then keeps to its own folder. `playerFolder` comes
// without a trailing backslash.
std::optional<std::wstring> FolderOfSetting(std::wstring_view setting, std::wstring_view playerFolder,
                                            const SpecialFolders& specialFolders);

}  // namespace zelvar::demoplayer
