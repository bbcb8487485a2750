#include "platform/jpeg_image.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

constexpr std::array<std::uint8_t, 2> kFrameMarker{0xFF, 0xC0};

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Colours survive lossy coding only approximately; a channel within 40 is "the same".
bool Near(std::uint32_t pixel, std::uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = (pixel >> shift) & 0xFF, b = (expected >> shift) & 0xFF;
    if (a - b > 40 || b - a > 40) return false;
  }
  return (pixel >> 24) == 0xFF;
}

TEST(DecodeJpeg, DecodesAPictureMadeByAnotherEncoder) {
  const auto bytes = ReadFile("fixtures/quadrants.jpg");
  ASSERT_FALSE(bytes.empty());
  const auto image = DecodeJpeg(bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 16);
  const auto at = [&](int x, int y) { return image->pixels[y * 16 + x]; };
  EXPECT_TRUE(Near(at(2, 2), 0xFF0000)) << std::hex << at(2, 2);
  EXPECT_TRUE(Near(at(13, 2), 0x0000FF)) << std::hex << at(13, 2);
  EXPECT_TRUE(Near(at(2, 13), 0x00FF00)) << std::hex << at(2, 13);
  EXPECT_TRUE(Near(at(13, 13), 0xFFFFFF)) << std::hex << at(13, 13);
}

// The decoder's scales are eighths of the picture's 16 pixels: the fewest that reach the
// size asked for in both directions, the picture's own size at most.
TEST(DecodeJpegAtLeast, DecodesAtTheSmallestEighthThatIsLargeEnough) {
  const auto bytes = ReadFile("fixtures/quadrants.jpg");
  struct Case {
    int width, height;  // asked for
    int side;           // given
  };
  for (const Case& c : {Case{0, 0, 2}, Case{2, 2, 2}, Case{3, 1, 4}, Case{8, 8, 8}, Case{9, 8, 10}, Case{3, 12, 12},
                        Case{16, 16, 16}, Case{17, 40, 16}}) {
    const auto image = DecodeJpegAtLeast(bytes, c.width, c.height);
    ASSERT_TRUE(image.has_value()) << c.width << "x" << c.height;
    EXPECT_EQ(image->width, c.side) << c.width << "x" << c.height;
    EXPECT_EQ(image->height, c.side) << c.width << "x" << c.height;
    EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(c.side * c.side));
  }
  const auto half = DecodeJpegAtLeast(bytes, 8, 8);
  const auto at = [&](int x, int y) { return half->pixels[y * 8 + x]; };
  EXPECT_TRUE(Near(at(1, 1), 0xFF0000)) << std::hex << at(1, 1);
  EXPECT_TRUE(Near(at(6, 1), 0x0000FF)) << std::hex << at(6, 1);
  EXPECT_TRUE(Near(at(1, 6), 0x00FF00)) << std::hex << at(1, 6);
  EXPECT_TRUE(Near(at(6, 6), 0xFFFFFF)) << std::hex << at(6, 6);
}

TEST(DecodeJpeg, RefusesDamagedInput) {
  auto bytes = ReadFile("fixtures/quadrants.jpg");
  ASSERT_GT(bytes.size(), 100u);
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'};
  EXPECT_FALSE(DecodeJpeg(garbage).has_value());
  EXPECT_FALSE(DecodeJpeg({}).has_value());
  bytes.resize(bytes.size() - 8);  // cut off in its scan: the decoder would pad it with grey
  EXPECT_FALSE(DecodeJpeg(bytes).has_value());
  EXPECT_FALSE(DecodeJpegAtLeast(bytes, 4, 4).has_value());
}

// The frame header (SOF0: FF C0, length, precision, height, width) says how large the
// picture is; a header that claims more than the limit is refused before any pixel
// memory is taken, and one just within it is decoded as far as its data goes.
TEST(DecodeJpeg, RefusesAPictureLargerThanTheLimit) {
  auto bytes = ReadFile("fixtures/quadrants.jpg");
  const auto frame = std::search(bytes.begin(), bytes.end(), kFrameMarker.begin(), kFrameMarker.end());
  ASSERT_NE(frame, bytes.end());
  const auto size = static_cast<std::size_t>(frame - bytes.begin()) + 5;
  const auto claim = [&](std::uint16_t width, std::uint16_t height) {
    bytes[size] = std::uint8_t(height >> 8);
    bytes[size + 1] = std::uint8_t(height);
    bytes[size + 2] = std::uint8_t(width >> 8);
    bytes[size + 3] = std::uint8_t(width);
    return DecodeJpeg(bytes);
  };
  EXPECT_FALSE(claim(60000, 60000).has_value());
  EXPECT_FALSE(claim(4097, 4096).has_value());
  EXPECT_FALSE(DecodeJpegAtLeast(bytes, 1, 1).has_value()) << "however small it is asked for";
  EXPECT_TRUE(claim(16, 16).has_value());
}

}  // namespace
}  // namespace zelvar
