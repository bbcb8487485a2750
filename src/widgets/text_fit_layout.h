#pragma once
// Boxes laid out at 96 DPI and scaled to the screen's DPI do not always hold their text:
// the font does not grow exactly as the boxes do, and key names differ between systems.
// A box that needs more room than its scaled width grows to the right, and whatever
// stood to its right on the same rows moves right with it, so neighbours never overlap.
// Boxes that share a left edge at 96 DPI keep sharing it, so columns stay columns.
#include <span>
#include <vector>

#include "widgets/dpi_scale.h"

namespace zelvar {

struct TextFitBox {
  DesignRect design;
  int neededWidth = 0;  // in device pixels; 0 keeps the scaled width
};

struct TextFitLayout {
  std::vector<PixelRect> boxes;  // in the order given
  int extraWidth = 0;            // how far the rightmost edge of all moved right, in device pixels
};

// Boxes at least this far apart at 96 DPI keep at least this much room between them.
inline constexpr int kTextFitGap = 4;

TextFitLayout LayOutToFit(std::span<const TextFitBox> boxes, unsigned dpi);

}  // namespace zelvar
