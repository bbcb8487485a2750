#pragma once
// Pictures on screen: a picture in a 32-bit top-down DIB section (premultiplied, so it
// blends onto any background), and a picture made at twice its 96-DPI size that hands
// out a copy resized for the screen it is shown on.
#include <windows.h>

#include <functional>
#include <optional>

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

// Makes a picture, premultiplied, for a size it is to be shown at: at least that size
// where it can, else at its own; none when it cannot be made.
using PictureSource = std::function<std::optional<Image>(int width, int height)>;

class ScaledPicture {
 public:
  ScaledPicture() = default;
  // `master` premultiplied, drawn for a design size of width x height at 96 DPI; kept,
  // so only for pictures that are small.
  ScaledPicture(Image master, int designWidth, int designHeight);
  // A picture made anew from its source for each DPI it is shown at and not kept
  // otherwise: only the copy on screen takes memory.
  ScaledPicture(PictureSource source, int designWidth, int designHeight);

  explicit operator bool() const noexcept { return static_cast<bool>(source_); }

  // The picture at its design size scaled to `dpi`; kept until another DPI is asked for.
  const DibPicture& At(UINT dpi);

 private:
  PictureSource source_;
  int designWidth_ = 0;
  int designHeight_ = 0;
  UINT dpi_ = 0;
  DibPicture scaled_;
};

}  // namespace zelvar
