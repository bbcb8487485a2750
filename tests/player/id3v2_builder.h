#pragma once
// ID3v2 tags built byte by byte for the readers' tests, with sizes that can be made to
// lie.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvar {

// Four bytes of seven bits each (2.4 frame sizes, every tag size), or of eight (2.3
// frame sizes).
std::string SyncSafeBytes(std::uint32_t value);
std::string BigEndianBytes(std::uint32_t value);

// A frame of version 2.3 or 2.4 with `data` as it is stored, sized truly.
std::string Frame(int version, std::string_view id, std::string_view data, std::uint8_t formatFlags = 0);
// A frame whose size field says `size`.
std::string FrameSized(int version, std::string_view id, std::string_view data, std::uint32_t size);

// An encoding byte and the text's bytes.
std::string TextData(std::uint8_t encoding, std::string_view bytes);

// A header of version 2.`version` with `flags`, sized for `body` (or `size`), and the body.
std::string Tag(int version, std::string_view body, std::uint8_t flags = 0);
std::string TagSized(int version, std::string_view body, std::uint32_t size, std::uint8_t flags = 0);

// A zero byte after every 0xFF, as an unsynchronising writer stores it.
std::string Unsynchronised(std::string_view bytes);

// UTF-16 units as bytes, little- or big-endian, with or without a byte-order mark.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian, bool withMark);

}  // namespace zelvar
