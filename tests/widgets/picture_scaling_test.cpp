/*
 * Checks the image helpers ResizePicture, PremultiplyAlpha and CropColumns against small
 * hand-built images whose pixels are 32-bit values with alpha in the top byte and blue in the low
 * byte. Filled, At and Checkerboard all index pixels row by row as y * width + x, so each test can
 * predict exact values.
 */
#include "widgets/picture_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zelvar {
namespace {

Image Filled(int width, int height, std::uint32_t pixel) {
  // The product is taken in size_t so it does not overflow int before sizing the vector; a zero
  // width or height gives no pixels.
  return Image{width, height, std::vector<std::uint32_t>(std::size_t(width) * height, pixel)};
}

std::uint32_t At(const Image& image, int x, int y) { return image.pixels[std::size_t(y) * image.width + x]; }

// Checkerboard of opaque black and white pixels.
Image Checkerboard(int width, int height) {
  Image image = Filled(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Neighbours differ in the parity of x + y, so every two-by-two block holds two black and
      // two white pixels.
      image.pixels[std::size_t(y) * width + x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
  }
  return image;
}

TEST(ResizePicture, AFlatColourStaysExactlyThatColourAtEverySize) {
  const Image flat = Filled(66, 66, 0xFF1D5EA8);
  for (int size : {1, 16, 33, 41, 50, 66, 83, 132}) {
    const Image resized = ResizePicture(flat, size, size);
    ASSERT_EQ(resized.width, size);
    ASSERT_EQ(resized.height, size);
    for (std::uint32_t pixel : resized.pixels) ASSERT_EQ(pixel, 0xFF1D5EA8u) << size;
  }
}

// Halving averages each two-by-two block: a one-pixel checkerboard becomes mid grey,
// with no pixel left black or white (a sampler that skips pixels would leave them).
TEST(ResizePicture, HalvingAveragesEveryBlock) {
  const Image half = ResizePicture(Checkerboard(64, 32), 32, 16);
  for (std::uint32_t pixel : half.pixels) {
    EXPECT_EQ(pixel >> 24, 0xFFu);
    // Two 0xFF and two 0x00 blue bytes average to 127.5; the tolerance of 1 accepts rounding to
    // either 127 or 128.
    EXPECT_NEAR(double(pixel & 0xFF), 127.5, 1.0);
  }
}

TEST(ResizePicture, EnlargingBlendsNeighboursAndKeepsTheEnds) {
  Image ramp = Filled(2, 1, 0);
  ramp.pixels = {0xFF000000, 0xFF0000FF};  // black, then blue 255
  const Image wide = ResizePicture(ramp, 8, 1);
  EXPECT_EQ(At(wide, 0, 0), 0xFF000000u);
  EXPECT_EQ(At(wide, 7, 0), 0xFF0000FFu);
  for (int x = 1; x < 8; ++x) EXPECT_GE(At(wide, x, 0) & 0xFF, At(wide, x - 1, 0) & 0xFF);
  EXPECT_GT(At(wide, 3, 0) & 0xFF, 0u);
  EXPECT_LT(At(wide, 3, 0) & 0xFF, 255u);
}

TEST(ResizePicture, EmptySourceOrTargetGivesAnEmptyPictureOfTheTargetSize) {
  EXPECT_TRUE(ResizePicture(Image{}, 0, 0).pixels.empty());
  const Image blank = ResizePicture(Image{}, 3, 2);
  // An empty source with a non-empty target gives 3 × 2 = 6 zero pixels, not an empty vector.
  EXPECT_EQ(blank.pixels, std::vector<std::uint32_t>(6, 0));
  EXPECT_TRUE(ResizePicture(Filled(4, 4, 0xFFFFFFFF), 0, 5).pixels.empty());
}

TEST(PremultiplyAlpha, ScalesColourByCoverage) {
  Image image = Filled(3, 1, 0);
  image.pixels = {0xFFFF8000, 0x80FF8000, 0x00FFFFFF};
  PremultiplyAlpha(image);
  EXPECT_EQ(image.pixels[0], 0xFFFF8000u);
  // Coverage 0x80 scales each colour channel by 128/255: 0xFF becomes 0x80 and 0x80 becomes 0x40,
  // with alpha unchanged.
  EXPECT_EQ(image.pixels[1], 0x80804000u);
  EXPECT_EQ(image.pixels[2], 0x00000000u);
}

TEST(CropColumns, TakesOneGlyphOfAStripAndClampsAtTheEdges) {
  Image strip = Filled(6, 2, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) strip.pixels[std::size_t(y) * 6 + x] = std::uint32_t(y * 10 + x);
  }
  const Image middle = CropColumns(strip, 2, 2);
  EXPECT_EQ(middle.width, 2);
  EXPECT_EQ(middle.pixels, (std::vector<std::uint32_t>{2, 3, 12, 13}));
  // From column 5 of 6, a request for 4 columns is cut to the 1 column left; from column 9 nothing
  // is left.
  EXPECT_EQ(CropColumns(strip, 5, 4).width, 1);
  EXPECT_EQ(CropColumns(strip, 9, 4).width, 0);
}

}  // namespace
}  // namespace zelvar
