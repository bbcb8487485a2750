#pragma once
// Reads 32-bit BMP files with an alpha channel (the glyph strip of the Control menu)
// into the same pixel layout as decoded JPEGs, alpha straight, not premultiplied.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/jpeg_image.h"

namespace zelvar {

// Empty for anything but a complete, uncompressed 32-bit BMP whose channels are the
// usual bytes (blue, green, red, alpha from the lowest address up).
std::optional<Image> DecodeBmp32(std::span<const std::uint8_t> bytes);

}  // namespace zelvar
