/*
 * Tests DecodeBmp32 on BMP files built byte by byte, varying row order, header size, compression
 * and masks, and on the glyph strip the program carries. MakeBmp writes the file header, the info
 * header, optional colour masks, then two pixels per row with values that encode their stored row
 * and column, so any misplaced row or column shows. Decoded images come out top row first, with
 * alpha in the top byte of each 32-bit pixel.
 */
#include "platform/bmp_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "widgets/picture_scaling.h"

namespace zelvar {
namespace {

// Stores the value little-endian, low byte first, as BMP fields are; the vector must already be
// long enough.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct BmpShape {
  std::int32_t height = 2;        // negative: rows from the top
  std::uint32_t headerSize = 40;  // 124 for the V5 header image tools write
  std::uint32_t compression = 0;  // 3: bit fields
  std::uint16_t bitsPerPixel = 32;
  // Read only with compression 3; 0x000000FF here puts red where blue belongs, which the decoder
  // refuses.
  std::uint32_t redMask = 0x00FF0000;
};

// A 2 x |height| BMP whose pixel in row r (as stored), column c is 0xA0000000 + r * 16 + c.
std::vector<std::uint8_t> MakeBmp(const BmpShape& shape) {
  // Masks take 12 bytes of their own only after a 40-byte header with bit fields; larger headers
  // hold them inside. A 40-byte header with compression 3 gives offset 14 + 40 + 12 = 66; a
  // 124-byte header gives 14 + 124 = 138.
  const std::uint32_t masksInline = shape.headerSize > 40 ? 0 : (shape.compression == 3 ? 12 : 0);
  const std::uint32_t offset = 14 + shape.headerSize + masksInline;
  const int rows = shape.height < 0 ? -shape.height : shape.height;
  // Two pixels of four bytes per row; a height of 0 leaves no pixel bytes at all.
  std::vector<std::uint8_t> bytes(offset + 2 * 4 * rows, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutU32(bytes, 2, std::uint32_t(bytes.size()));
  PutU32(bytes, 10, offset);
  PutU32(bytes, 14, shape.headerSize);
  PutU32(bytes, 18, 2);
  // The sign survives the cast, so -2 is written as 0xFFFFFFFE and marks rows stored top first.
  PutU32(bytes, 22, std::uint32_t(shape.height));
  // Offset 26 is the plane count, 1; offset 28 is the bits per pixel.
  bytes[26] = 1;
  bytes[28] = static_cast<std::uint8_t>(shape.bitsPerPixel);
  PutU32(bytes, 30, shape.compression);
  if (shape.compression == 3) {
    // Masks at offset 54 follow the 40-byte info header directly, whether they sit after it or
    // inside a longer header; the alpha mask at 66 is written only when the header reaches offset
    // 70, that is, at least 56 bytes.
    PutU32(bytes, 54, shape.redMask);
    PutU32(bytes, 58, 0x0000FF00);
    PutU32(bytes, 62, 0x000000FF);
    if (shape.headerSize >= 56) PutU32(bytes, 66, 0xFF000000);
  }
  for (int r = 0; r < rows; ++r) {
    // Stored row 1, column 0 gets 0xA0000010, so the low byte reads row then column in hex.
    for (int c = 0; c < 2; ++c) PutU32(bytes, offset + (r * 2 + c) * 4, 0xA0000000u + r * 16 + c);
  }
  return bytes;
}

TEST(DecodeBmp32, ReadsRowsInTheirOnScreenOrder) {
  struct Case {
    const char* what;
    BmpShape shape;
  };
  const Case cases[] = {
      {"bottom-up, plain", {2, 40, 0}},
      {"bottom-up, bit fields after the header", {2, 40, 3}},
      {"bottom-up, V5 header as image tools write it", {2, 124, 3}},
  };
  for (const Case& c : cases) {
    const auto image = DecodeBmp32(MakeBmp(c.shape));
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    // Stored row 0 is the bottom row.
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xA0000010, 0xA0000011, 0xA0000000, 0xA0000001}))
        << c.what;
  }
  // A negative height means stored row 0 is the top row, so the stored order is kept.
  const auto topDown = DecodeBmp32(MakeBmp({-2, 40, 0}));
  ASSERT_TRUE(topDown);
  EXPECT_EQ(topDown->pixels, (std::vector<std::uint32_t>{0xA0000000, 0xA0000001, 0xA0000010, 0xA0000011}));
}

TEST(DecodeBmp32, RefusesWhatItCannotReadFaithfully) {
  // The default shape is a valid 2 x 2 file; each case below spoils exactly one thing about it.
  std::vector<std::uint8_t> cut = MakeBmp({});
  cut.pop_back();
  EXPECT_FALSE(DecodeBmp32(cut)) << "pixels cut short";
  EXPECT_FALSE(DecodeBmp32(MakeBmp({2, 40, 0, 24}))) << "24 bits per pixel";
  EXPECT_FALSE(DecodeBmp32(MakeBmp({2, 40, 1}))) << "run-length compressed";
  EXPECT_FALSE(DecodeBmp32(MakeBmp({2, 40, 3, 32, 0x000000FF}))) << "channels in another order";
  EXPECT_FALSE(DecodeBmp32(MakeBmp({0}))) << "no rows";
  std::vector<std::uint8_t> notBmp = MakeBmp({});
  notBmp[0] = 'P';
  EXPECT_FALSE(DecodeBmp32(notBmp));
  EXPECT_FALSE(DecodeBmp32(std::vector<std::uint8_t>(20, 0)));
  std::vector<std::uint8_t> farOffset = MakeBmp({});
  // With 16 pixel bytes, offset 0xFFFFFFF0 plus 16 reaches 2^32, past what 32 bits hold, and must
  // still be refused.
  PutU32(farOffset, 10, 0xFFFFFFF0);
  EXPECT_FALSE(DecodeBmp32(farOffset)) << "pixel offset beyond the file";
}

// The strip the program carries: six glyphs side by side, each solid somewhere and clear
// at its corners, so the menu shows them on any background.
TEST(DecodeBmp32, ReadsTheCommittedGlyphStrip) {
  std::ifstream file(ZELVAR_RESOURCES_DIR "/glyphs.bmp", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  const auto strip = DecodeBmp32(bytes);
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->width, 6 * 32);
  ASSERT_EQ(strip->height, 32);
  for (int glyph = 0; glyph < 6; ++glyph) {
    // Row 0 is the top row, so index glyph * 32 is each glyph's top-left corner, which must be
    // fully clear.
    EXPECT_EQ(strip->pixels[std::size_t(glyph) * 32] >> 24, 0u) << glyph;
    // CropColumns takes the glyph's own 32 columns, and at least one of its pixels must be fully
    // opaque.
    const Image one = CropColumns(*strip, glyph * 32, 32);
    EXPECT_TRUE(std::ranges::any_of(one.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }))
        << glyph;
  }
}

}  // namespace
}  // namespace zelvar
