#pragma once
// Desktop places to and from the window system's own.
#include <windows.h>

#include "minimode/screen_rect.h"

namespace zelvar {

inline ScreenRect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
inline RECT ToRect(const ScreenRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace zelvar
