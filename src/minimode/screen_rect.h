#pragma once
// Places on the desktop in device pixels, as the window system gives them: a
// rectangle's right and bottom edges lie just outside it.
namespace zelvar {

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const noexcept { return right - left; }
  constexpr int Height() const noexcept { return bottom - top; }
  constexpr ScreenSize Size() const noexcept { return {Width(), Height()}; }
  bool operator==(const ScreenRect&) const = default;
};

constexpr ScreenRect RectAt(ScreenPoint topLeft, ScreenSize size) {
  return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}

}  // namespace zelvar
