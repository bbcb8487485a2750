/*
 * Decodes an ID3v2 text frame's payload into UTF-16: DecodeTextFrame reads the first byte as the
 * encoding and hands the rest to one decoder per encoding. Each decoder stops at the first
 * terminator (a zero byte, or a zero 16-bit unit) or at the end of the bytes, and the UTF decoders
 * put U+FFFD in place of malformed input rather than failing.
 */
#include "player/id3v2_text.h"

#include <cstdint>

namespace zelvar {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

enum Encoding : std::uint8_t { kLatin1 = 0, kUtf16WithBom = 1, kUtf16BigEndian = 2, kUtf8 = 3 };

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

void AppendCodePoint(std::wstring& text, char32_t c) {
  if (c < 0x10000) {
    text.push_back(static_cast<wchar_t>(c));
  } else {
    // Code points past U+FFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
    // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    c -= 0x10000;
    text.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    text.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
  }
}

std::wstring Latin1(std::string_view bytes) {
  std::wstring text;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) text.push_back(static_cast<wchar_t>(Byte(bytes, i)));
  return text;
}

// Units are read up to a zero unit; an odd last byte is no unit. A surrogate without
// its partner is no character.
std::wstring Utf16(std::string_view bytes, bool bigEndian) {
  std::wstring text;
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char16_t {
    const unsigned first = Byte(bytes, 2 * i), second = Byte(bytes, 2 * i + 1);
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t u = unit(i);
    if (u == 0) break;
    // A high surrogate is kept only when the next unit is a low surrogate; then both are copied
    // and i skips past the partner.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      text.push_back(static_cast<wchar_t>(u));
      text.push_back(static_cast<wchar_t>(unit(++i)));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      text.push_back(kReplacement);
    } else {
      text.push_back(static_cast<wchar_t>(u));
    }
  }
  return text;
}

std::wstring Utf16WithBom(std::string_view bytes) {
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xFE) return Utf16(bytes.substr(2), false);
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFE && Byte(bytes, 1) == 0xFF) return Utf16(bytes.substr(2), true);
  return Utf16(bytes, true);
}

// Each byte that does not begin a well-formed sequence becomes one U+FFFD; overlong
// forms, surrogates and values beyond U+10FFFF are not well formed.
std::wstring Utf8(std::string_view bytes) {
  std::wstring text;
  std::size_t i = 0;
  while (i < bytes.size() && bytes[i] != '\0') {
    const unsigned lead = Byte(bytes, i);
    // The lead byte fixes the sequence length; 0x80 to 0xC1 and 0xF5 to 0xFF give 0, which is
    // never well formed, since C0 and C1 could only start overlong two-byte forms.
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                      : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool wellFormed = length != 0 && i + length <= bytes.size();
    for (int k = 1; wellFormed && k < length; ++k) {
      const unsigned next = Byte(bytes, i + k);
      wellFormed = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest[length] is the lowest value that needs that many bytes, so E0 80 80 decodes to 0
    // and is rejected as overlong.
    if (wellFormed && (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) wellFormed = false;
    if (wellFormed) {
      AppendCodePoint(text, c);
      i += length;
    } else {
      text.push_back(kReplacement);
      // Only the bad lead byte is consumed, so the byte after it is tried as the start of a new
      // sequence.
      ++i;
    }
  }
  return text;
}

}  // namespace

std::wstring DecodeTextFrame(std::string_view frame) {
  if (frame.empty()) return {};
  const std::string_view text = frame.substr(1);
  switch (Byte(frame, 0)) {
    case kLatin1:
      return Latin1(text);
    case kUtf16WithBom:
      return Utf16WithBom(text);
    case kUtf16BigEndian:
      return Utf16(text, true);
    case kUtf8:
      return Utf8(text);
    default:
      return {};
  }
}

}  // namespace zelvar
