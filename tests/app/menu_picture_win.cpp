#include "menu_picture_win.h"

#include <algorithm>
#include <cstdint>

#include "platform/unique_handle.h"
#include "widgets/gdi_scope_win.h"

namespace zelvar::test {
namespace {

// Text and marks are drawn black; frames, separators and the highlight are not.
constexpr int kInkLimit = 80;
// The frame and the margin inside it, left out of the search.
constexpr int kFrame = 3;
// How far left of the texts' start a row's first ink must be to be a mark.
constexpr int kMarkDistance = 5;

class ScreenPicture {
 public:
  explicit ScreenPicture(const RECT& area)
      : left_(area.left), top_(area.top), width_(area.right - area.left), height_(area.bottom - area.top) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_) return;
    pixels_ = static_cast<const std::uint32_t*>(bits);
    // A display DC is deleted as a memory DC is.
    const UniqueMemoryDc screen(::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    const UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    const SelectedObject selected(memory.get(), bitmap_.get());
    ::BitBlt(memory.get(), 0, 0, width_, height_, screen.get(), left_, top_, SRCCOPY);
  }

  int Width() const { return pixels_ ? width_ : 0; }
  int Height() const { return pixels_ ? height_ : 0; }
  int Left() const { return left_; }
  int Top() const { return top_; }

  bool Ink(int x, int y) const {
    const std::uint32_t pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return (pixel & 0xFF) < kInkLimit && ((pixel >> 8) & 0xFF) < kInkLimit && ((pixel >> 16) & 0xFF) < kInkLimit;
  }

 private:
  int left_, top_, width_, height_;
  UniqueBitmap bitmap_;
  const std::uint32_t* pixels_ = nullptr;
};

struct Band {
  int top;
  int bottom;  // past the last row
  int firstInk;
};

std::vector<Band> InkBands(const ScreenPicture& picture) {
  std::vector<Band> bands;
  bool inBand = false;
  for (int y = kFrame; y < picture.Height() - kFrame; ++y) {
    int firstInk = -1;
    for (int x = kFrame; x < picture.Width() - kFrame && firstInk < 0; ++x) {
      if (picture.Ink(x, y)) firstInk = x;
    }
    if (firstInk < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) bands.push_back({y, y, firstInk});
    inBand = true;
    bands.back().bottom = y + 1;
    bands.back().firstInk = std::min(bands.back().firstInk, firstInk);
  }
  return bands;
}

}  // namespace

std::vector<MenuRow> ReadMenuRows(HWND menu) {
  RECT area{};
  if (!::GetWindowRect(menu, &area)) return {};
  const ScreenPicture picture(area);
  const std::vector<Band> bands = InkBands(picture);
  // Every menu here has unchecked items, whose first ink is where the texts begin.
  int textStart = 0;
  for (const Band& band : bands) textStart = std::max(textStart, band.firstInk);
  std::vector<MenuRow> rows;
  for (const Band& band : bands) {
    rows.push_back({band.firstInk < textStart - kMarkDistance,
                    POINT{picture.Left() + textStart + kMarkDistance, picture.Top() + (band.top + band.bottom) / 2}});
  }
  return rows;
}

std::vector<bool> CheckedMarks(const std::vector<MenuRow>& rows) {
  std::vector<bool> marks;
  for (const MenuRow& row : rows) marks.push_back(row.checked);
  return marks;
}

}  // namespace zelvar::test
