/*
 * Scales design boxes to a DPI and then widens boxes whose text needs more room. It works one
 * column at a time, from the leftmost design x onwards. Each column is pushed right past the
 * scaled right edges of the boxes to its left that share rows with it. It reports how far the
 * overall right edge moved.
 */
#include "widgets/text_fit_layout.h"

#include <algorithm>
#include <numeric>

namespace zelvar {
namespace {

// Edges that only touch do not count: a box at y 0 with height 10 and one at y 10 share no rows.
bool ShareRows(const DesignRect& a, const DesignRect& b) { return a.y < b.y + b.height && b.y < a.y + a.height; }

// The second test keeps a zero-width box at b's own left edge from counting as standing left of b.
bool StandsLeftOf(const DesignRect& a, const DesignRect& b) { return a.x + a.width <= b.x && a.x < b.x; }

int RightOf(const PixelRect& box) { return box.x + box.width; }

}  // namespace

TextFitLayout LayOutToFit(std::span<const TextFitBox> boxes, unsigned dpi) {
  TextFitLayout layout;
  int rightBefore = 0;
  for (const TextFitBox& box : boxes) {
    layout.boxes.push_back(ScaleToDpi(box.design, dpi));
    // rightBefore is the rightmost scaled edge before any box grows.
    rightBefore = std::max(rightBefore, RightOf(layout.boxes.back()));
  }
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort is stable, so boxes with the same design x keep their input order and form one
  // column.
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return boxes[i].design.x; });

  // A column at a time from the left: everything left of a column is placed already.
  for (auto column = order.begin(); column != order.end();) {
    const int designLeft = boxes[*column].design.x;
    const auto columnEnd = std::find_if(column, order.end(), [&](std::size_t i) { return boxes[i].design.x != designLeft; });
    int left = ScaleToDpi(designLeft, dpi);
    for (auto member = column; member != columnEnd; ++member) {
      const DesignRect& self = boxes[*member].design;
      for (auto placed = order.begin(); placed != column; ++placed) {
        const DesignRect& other = boxes[*placed].design;
        if (!StandsLeftOf(other, self) || !ShareRows(other, self)) continue;
        // The design gap is kept, capped at the scaled kTextFitGap: a design gap of 10 at 192 DPI
        // gives min(20, 8) = 8.
        const int gap = std::min(ScaleToDpi(self.x - (other.x + other.width), dpi), ScaleToDpi(kTextFitGap, dpi));
        // left is the maximum over all members, so the whole column moves together and its shared
        // edge stays shared.
        left = std::max(left, RightOf(layout.boxes[*placed]) + gap);
      }
    }
    for (auto member = column; member != columnEnd; ++member) {
      PixelRect& box = layout.boxes[*member];
      box.x = left;
      // A box only ever grows, and a neededWidth of 0 leaves it at its scaled width.
      box.width = std::max(box.width, boxes[*member].neededWidth);
    }
    column = columnEnd;
  }

  int rightAfter = 0;
  for (const PixelRect& box : layout.boxes) rightAfter = std::max(rightAfter, RightOf(box));
  // The result is never negative, even though boxes never shrink.
  layout.extraWidth = std::max(0, rightAfter - rightBefore);
  return layout;
}

}  // namespace zelvar
