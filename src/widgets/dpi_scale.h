#pragma once
// Positions and sizes of the windows are laid out in pixels at 96 DPI; the screen may
// have more. Scaling the edges (not the sizes) keeps neighbours flush at any scale.
namespace zelvar {

inline constexpr unsigned kDesignDpi = 96;

// Rounds to the nearest pixel, halves away from zero.
int ScaleToDpi(int designPixels, unsigned dpi);

struct DesignRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

PixelRect ScaleToDpi(const DesignRect& rect, unsigned dpi);

}  // namespace zelvar
