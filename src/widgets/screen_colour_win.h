#pragma once
// Colours as the settings keep them, 0x00BBGGRR or a system colour 0x800000nn, turned
// into the colour the screen paints.
#include <windows.h>

#include <cstdint>

namespace zelvar {

// A system colour is looked up as the screen paints it now; the special values clNone
// and clDefault have no colour of their own and give their low three bytes.
COLORREF ScreenColour(std::uint32_t colour);

}  // namespace zelvar
