#pragma once
// Pictures from files a user may hand over (a language names one): JPEG, BMP, icons and
// enhanced or placeable Windows metafiles, told apart by their first bytes.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/jpeg_image.h"

namespace zelvar {

// The picture at its own size (a metafile's at 96 DPI), premultiplied, with what the
// picture leaves uncovered transparent. None for any other kind of file, for a damaged
// one and for one of more than kMaxJpegPixels pixels.
std::optional<Image> DecodePictureFile(std::span<const std::uint8_t> bytes);

}  // namespace zelvar
