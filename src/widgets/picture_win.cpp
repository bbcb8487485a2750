/*
 * Holds premultiplied pictures in DIB sections drawn with per-pixel alpha, and caches one
 * DPI-scaled copy per ScaledPicture: At asks the source for the scaled size, resizes what it gets
 * when the size differs, and keeps the result until another DPI is asked for.
 */
#include "widgets/picture_win.h"

#include <cstring>

#include "widgets/dpi_scale.h"
#include "widgets/gdi_scope_win.h"
#include "widgets/picture_scaling.h"

namespace zelvar {

DibPicture::DibPicture(const Image& picture) {
  // An empty picture leaves the object empty with zero sizes, so Draw does nothing.
  if (picture.width <= 0 || picture.height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows from the top, as the picture holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // On failure the object stays empty, and its sizes stay zero.
  if (!bitmap_ || !bits) {
    bitmap_.reset();
    return;
  }
  // Both hold width × height pixels in top-down rows, so one copy moves them all.
  std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof picture.pixels[0]);
  width_ = picture.width;
  height_ = picture.height;
}

void DibPicture::Draw(HDC dc, int x, int y) const {
  if (!bitmap_) return;
  UniqueMemoryDc source(::CreateCompatibleDC(dc));
  if (!source) return;
  SelectedObject selected(source.get(), bitmap_.get());
  // AC_SRC_ALPHA with a constant of 255 lets each pixel's own premultiplied alpha alone decide the
  // blend.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::GdiAlphaBlend(dc, x, y, width_, height_, source.get(), 0, 0, width_, height_, blend);
}

ScaledPicture::ScaledPicture(Image master, int designWidth, int designHeight)
    : designWidth_(designWidth), designHeight_(designHeight) {
  // An empty master leaves source_ empty, so the picture tests false and At returns an empty copy.
  if (master.pixels.empty()) return;
  // Each call copies the master, which the source keeps for its whole life.
  source_ = [master = std::move(master)](int, int) { return std::optional<Image>(master); };
}

ScaledPicture::ScaledPicture(PictureSource source, int designWidth, int designHeight)
    : source_(std::move(source)), designWidth_(designWidth), designHeight_(designHeight) {}

const DibPicture& ScaledPicture::At(UINT dpi) {
  // Also made again when the last attempt produced nothing.
  if (dpi != dpi_ || !scaled_) {
    const int width = ScaleToDpi(designWidth_, dpi);
    const int height = ScaleToDpi(designHeight_, dpi);
    // The old copy goes first, so the two never take memory together.
    scaled_ = DibPicture();
    if (std::optional<Image> made = source_ ? source_(width, height) : std::nullopt) {
      // Sources may return their own size or a larger one; either is brought to the exact size.
      if (made->width != width || made->height != height) made = ResizePicture(*made, width, height);
      scaled_ = DibPicture(*made);
    }
    // Recorded even when nothing was made; scaled_ stays empty, so the next call tries again.
    dpi_ = dpi;
  }
  return scaled_;
}

}  // namespace zelvar
