#pragma once
// Which track files Zelvar opens to read their tags. A playlist entry may name anything
// the system can open, and opening is not harmless for all of it: a console or a serial
// port may block a read for good or change state when opened, and a path longer than
// the system's classic limit is opened by some systems and refused by others. Such
// entries are not opened at all; the player's caption names their track.
#include <cstddef>
#include <string_view>

namespace zelvar {

// The longest path, in UTF-16 units, that every system opens without a "\\?\" prefix.
inline constexpr std::size_t kLongestTrackPath = 259;

// False for a path in the device namespace ("\\.\", "\\?\", "\??\"), one whose last
// part is a device name in any letter case, with or without an extension or a colon
// ("CON", "nul.mp3", "COM1:", "LPT2 .wav"), and one longer than kLongestTrackPath.
bool IsReadableTrackFilePath(std::wstring_view path);

}  // namespace zelvar
