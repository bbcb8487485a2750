/*
 * Converts pixels laid out at 96 DPI into device pixels, rounding to the nearest pixel with halves
 * away from zero.
 */
#include "widgets/dpi_scale.h"

#include <cstdint>

namespace zelvar {

int ScaleToDpi(int designPixels, unsigned dpi) {
  const std::int64_t scaled = std::int64_t{designPixels} * dpi;
  const std::int64_t half = kDesignDpi / 2;
  // At 144 DPI, 3 gives 432 and (432 + 48) / 96 = 5, while -3 gives -5.
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kDesignDpi : (scaled - half) / kDesignDpi);
}

PixelRect ScaleToDpi(const DesignRect& rect, unsigned dpi) {
  const int left = ScaleToDpi(rect.x, dpi);
  const int top = ScaleToDpi(rect.y, dpi);
  return {left, top, ScaleToDpi(rect.x + rect.width, dpi) - left,
          ScaleToDpi(rect.y + rect.height, dpi) - top};
}

}  // namespace zelvar
