#pragma once
// Decodes JPEG pictures (the window backgrounds, the About emblem, a language file's
// picture) into 32-bit top-down BGRA pixels, the layout a Windows DIB section wants.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelvar {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row after row from the top
};

// Empty result for anything that is not a complete, decodable JPEG.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace zelvar
