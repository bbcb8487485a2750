// A JPEG picture file, such as one a language file names.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "platform/jpeg_image.h"

using namespace zelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto image = DecodeJpeg(std::span(data, size))) {
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(static_cast<std::uint64_t>(image->width) * image->height <= kMaxJpegPixels);
    FUZZ_CHECK(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height);
  }
  return 0;
}
