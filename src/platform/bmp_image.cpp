/*
 * Decodes a 32-bit BMP held in memory into an Image. DecodeBmp32 reads the file and info headers
 * little-endian through ReadU32 and ReadU16. It accepts only uncompressed pixels, or bit fields
 * that UsualBitFields finds in the usual layout. It then checks that the whole pixel block lies
 * inside the bytes and copies it row by row into top-down order.
 */
#include "platform/bmp_image.h"

#include <cstdlib>

namespace zelvar {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS

// Little-endian: the bytes 01 02 03 04 give 0x04030201; the caller keeps at + 3 inside the span.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Bit fields must name the usual byte of each channel; the masks follow a 40-byte
// header, or sit inside a longer one at the same place.
bool UsualBitFields(std::span<const std::uint8_t> bytes, std::uint32_t headerSize) {
  // The masks start at 14 + 40 = 54, right after the 40-byte part of any header.
  const std::size_t masks = kFileHeaderSize + kInfoHeaderSize;
  // A header at least 56 bytes long also holds an alpha mask, so four masks are compared;
  // otherwise only the three colour masks are.
  const std::size_t count = headerSize >= kInfoHeaderSize + 16 ? 4 : 3;
  // The masks are checked to lie inside the bytes before any of them is read.
  if (bytes.size() < masks + count * 4) return false;
  const std::uint32_t expected[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  for (std::size_t i = 0; i < count; ++i) {
    if (ReadU32(bytes, masks + i * 4) != expected[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Image> DecodeBmp32(std::span<const std::uint8_t> bytes) {
  // At least 54 bytes, so every header field read below, up to offset 53, is inside the span.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t pixelOffset = ReadU32(bytes, 10);
  const std::uint32_t headerSize = ReadU32(bytes, kFileHeaderSize);
  const auto width = static_cast<std::int32_t>(ReadU32(bytes, kFileHeaderSize + 4));
  const auto height = static_cast<std::int32_t>(ReadU32(bytes, kFileHeaderSize + 8));
  const std::uint16_t bitsPerPixel = ReadU16(bytes, kFileHeaderSize + 14);
  const std::uint32_t compression = ReadU32(bytes, kFileHeaderSize + 16);
  // INT32_MIN is refused because std::abs of it cannot be represented.
  if (headerSize < kInfoHeaderSize || bitsPerPixel != 32 || width <= 0 || height == 0 ||
      height == INT32_MIN) {
    return std::nullopt;
  }
  if (compression != kUncompressed && !(compression == kBitFields && UsualBitFields(bytes, headerSize))) {
    return std::nullopt;
  }
  const int rows = std::abs(height);
  // 64-bit arithmetic so the product cannot wrap: width 100 and height -50 give 100 * 50 * 4 =
  // 20000 bytes.
  const std::uint64_t size = std::uint64_t(width) * std::uint64_t(rows) * 4;
  // The offset is checked first, so the subtraction cannot underflow.
  if (pixelOffset > bytes.size() || size > bytes.size() - pixelOffset) return std::nullopt;

  Image image{width, rows, {}};
  image.pixels.resize(std::size_t(width) * rows);
  // Rows are stored from the bottom up unless the height is negative.
  for (int row = 0; row < rows; ++row) {
    // With a positive height and 3 rows, stored row 0 lands at y 2 and stored row 2 lands at y 0.
    const int y = height > 0 ? rows - 1 - row : row;
    const std::size_t from = pixelOffset + std::size_t(row) * width * 4;
    for (int x = 0; x < width; ++x) {
      // Each pixel is taken as one little-endian word, so the stored bytes blue, green, red, alpha
      // become 0xAARRGGBB.
      image.pixels[std::size_t(y) * width + x] = ReadU32(bytes, from + std::size_t(x) * 4);
    }
  }
  return image;
}

}  // namespace zelvar
