#pragma once
// The text of an ID3v2 text frame: an encoding byte, then the text in that encoding.
#include <string>
#include <string_view>

namespace zelvar {

// The frame's first value, ended by its terminator or the frame's end, as UTF-16:
// encoding 0 Latin-1, 1 UTF-16 after a byte-order mark (big-endian without one), 2
// UTF-16 big-endian, 3 UTF-8. Broken sequences become U+FFFD; an unknown encoding or an
// empty frame gives an empty text.
std::wstring DecodeTextFrame(std::string_view frame);

}  // namespace zelvar
