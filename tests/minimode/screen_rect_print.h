/*
 * Gives gtest's EXPECT_EQ a way to print ScreenPoint, ScreenSize and ScreenRect, so a failed
 * comparison shows coordinates instead of raw bytes.
 */
#pragma once
// Readable failures for the desktop's points and rectangles.
#include <ostream>

#include "minimode/screen_rect.h"

namespace zelvar {

inline std::ostream& operator<<(std::ostream& out, const ScreenPoint& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& out, const ScreenSize& s) {
  return out << s.width << " x " << s.height;
}

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
  return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace zelvar
