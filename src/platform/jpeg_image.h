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

// Pictures come from files a user may hand over (a language file names one), so a
// picture that would need more memory than this is refused rather than decoded.
inline constexpr std::uint64_t kMaxJpegPixels = 4096ull * 4096ull;

// Empty result for anything that is not a complete, undamaged, decodable JPEG of at
// most kMaxJpegPixels pixels.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);

// As DecodeJpeg, but at the smallest of the decoder's own scales (eighths of the
// picture's size) that is at least width x height, or at full size when the picture is
// smaller than that. A picture made larger than it is shown is decoded at about the size
// it is shown at, taking a fraction of the memory and time of its full size.
std::optional<Image> DecodeJpegAtLeast(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace zelvar
