#pragma once
// Pictures on screen: a picture in a 32-bit top-down DIB section (premultiplied, so it
// blends onto any background), and a picture kept at twice its 96-DPI size that hands
// out a copy resized for the screen it is shown on.
#include <windows.h>

#include "platform/jpeg_image.h"
#include "platform/unique_handle.h"

namespace zelvar {

class DibPicture {
 public:
  DibPicture() = default;
  // `picture` must be premultiplied.
  explicit DibPicture(const Image& picture);

  explicit operator bool() const noexcept { return static_cast<bool>(bitmap_); }
  HBITMAP Handle() const noexcept { return bitmap_.get(); }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }

  // Blends the picture's top left corner onto (x, y).
  void Draw(HDC dc, int x, int y) const;

 private:
  UniqueBitmap bitmap_;
  int width_ = 0;
  int height_ = 0;
};

class ScaledPicture {
 public:
  ScaledPicture() = default;
  // `master` premultiplied, drawn for a design size of width x height at 96 DPI.
  ScaledPicture(Image master, int designWidth, int designHeight);

  explicit operator bool() const noexcept { return !master_.pixels.empty(); }

  // The picture at its design size scaled to `dpi`; kept until another DPI is asked for.
  const DibPicture& At(UINT dpi);

 private:
  Image master_;
  int designWidth_ = 0;
  int designHeight_ = 0;
  UINT dpi_ = 0;
  DibPicture scaled_;
};

}  // namespace zelvar
