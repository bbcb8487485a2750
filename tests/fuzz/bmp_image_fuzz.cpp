// A BMP picture file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "platform/bmp_image.h"

using namespace zelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto image = DecodeBmp32(std::span(data, size))) {
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    // Every pixel came from the file, four bytes each.
    FUZZ_CHECK(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height);
    FUZZ_CHECK(image->pixels.size() * 4 <= size);
  }
  return 0;
}
