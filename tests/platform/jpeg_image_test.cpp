#include "platform/jpeg_image.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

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

TEST(DecodeJpeg, RefusesDamagedInput) {
  auto bytes = ReadFile("fixtures/quadrants.jpg");
  ASSERT_GT(bytes.size(), 100u);
  const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'};
  EXPECT_FALSE(DecodeJpeg(garbage).has_value());
  EXPECT_FALSE(DecodeJpeg({}).has_value());
  bytes.resize(bytes.size() / 3);  // cut off mid-scan: libjpeg pads, but must not crash
  (void)DecodeJpeg(bytes);
}

}  // namespace
}  // namespace zelvar
