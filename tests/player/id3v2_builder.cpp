/*
 * Builds ID3v2 tags byte by byte. Sizes are four bytes of either seven or eight bits. A frame is
 * its id, its size, two flag bytes and its data. A tag is "ID3", the version, a zero byte, the
 * flags, a sync-safe size and the body. The Sized variants store whatever size they are given, so
 * a frame or tag can claim more or less than it holds.
 */
#include "id3v2_builder.h"

namespace zelvar {

std::string SyncSafeBytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  // The bytes are filled from the last one backwards, seven bits at a time: 200 becomes 00 00 01
  // 48. Bits above the 28th are dropped.
  for (int i = 3; i >= 0; --i, value >>= 7) bytes[i] = static_cast<char>(value & 0x7F);
  return bytes;
}

std::string BigEndianBytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 3; i >= 0; --i, value >>= 8) bytes[i] = static_cast<char>(value & 0xFF);
  return bytes;
}

std::string FrameSized(int version, std::string_view id, std::string_view data, std::uint32_t size) {
  // Only version 3 takes plain big-endian sizes; every other version gets the sync-safe form.
  return std::string(id) + (version == 3 ? BigEndianBytes(size) : SyncSafeBytes(size)) + std::string(2, '\0') +
         std::string(data);
}

std::string Frame(int version, std::string_view id, std::string_view data, std::uint8_t formatFlags) {
  std::string frame = FrameSized(version, id, data, static_cast<std::uint32_t>(data.size()));
  // With a four-byte id, byte 9 is the second flag byte of the ten-byte frame header.
  frame[9] = static_cast<char>(formatFlags);
  return frame;
}

std::string TextData(std::uint8_t encoding, std::string_view bytes) {
  std::string data(1, static_cast<char>(encoding));
  data.append(bytes);
  return data;
}

std::string TagSized(int version, std::string_view body, std::uint32_t size, std::uint8_t flags) {
  return std::string("ID3") + static_cast<char>(version) + '\0' + static_cast<char>(flags) + SyncSafeBytes(size) +
         std::string(body);
}

std::string Tag(int version, std::string_view body, std::uint8_t flags) {
  return TagSized(version, body, static_cast<std::uint32_t>(body.size()), flags);
}

std::string Unsynchronised(std::string_view bytes) {
  std::string stuffed;
  for (const char c : bytes) {
    stuffed.push_back(c);
    // The zero byte goes after the 0xFF itself, so FF FB becomes FF 00 FB.
    if (static_cast<unsigned char>(c) == 0xFF) stuffed.push_back('\0');
  }
  return stuffed;
}

std::string Utf16Bytes(std::u16string_view text, bool bigEndian, bool withMark) {
  std::string bytes;
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    // The high byte goes first for big-endian, so the mark 0xFEFF is stored as FE FF or FF FE.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  if (withMark) put(0xFEFF);
  for (const char16_t unit : text) put(unit);
  return bytes;
}

}  // namespace zelvar
