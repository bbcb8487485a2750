/*
 * Checks LayOutToFit, which turns 96-DPI design rectangles, each with the width its text needs,
 * into pixel boxes at a given DPI. Each case lists boxes, the expected x and width of each, and
 * the extra width the layout reports. The y and height of each box must equal plain scaling. The
 * cases cover a box growing, boxes to its right on the same rows being pushed, gaps being kept,
 * and boxes that must not move.
 */
#include "widgets/text_fit_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// Only x and width are compared, since those are all the layout may change.
struct Span {
  int x, width;
  bool operator==(const Span&) const = default;
};

struct Case {
  std::string name;
  unsigned dpi;
  std::vector<TextFitBox> boxes;
  std::vector<Span> expected;  // x and width of each box; y and height are only scaled
  // In every case this equals how far the rightmost right edge moves. For example, in the flush
  // case 404 + 24 = 428 against 388 + 24 = 412 gives 16.
  int extraWidth;
};

// An entry 73 wide at 32 and its neighbour at 112, on one row, as on the main window.
constexpr DesignRect kLeftEntry{32, 24, 73, 21};
constexpr DesignRect kRightEntry{112, 24, 73, 21};
constexpr DesignRect kFarEntry{192, 24, 73, 21};

TEST(TextFitLayout, GrowsBoxesAndMovesWhatStandsRightOfThemOnTheSameRows) {
  // In the pushing cases the gap of 7 before a pushed box becomes 4 at 96 DPI. The neighbour moves
  // to 122 + 4 = 126, and the far box moves to 199 + 4 = 203.
  const Case cases[] = {
      {"text that fits changes nothing", 96,
       {{kLeftEntry, 60}, {kRightEntry, 0}, {{32, 8, 0, 15}, 50}},
       {{32, 73}, {112, 73}, {32, 50}}, 0},
      {"at 192 DPI the same boxes are only scaled", 192,
       {{kLeftEntry, 146}, {kRightEntry, 0}},
       {{64, 146}, {224, 146}}, 0},
      {"a wider entry pushes its neighbour, keeping the 96-DPI gap's share", 96,
       {{kLeftEntry, 90}, {kRightEntry, 0}},
       {{32, 90}, {126, 73}}, 14},
      {"at 192 DPI the gap kept is scaled too", 192,
       {{kLeftEntry, 180}, {kRightEntry, 0}},
       {{64, 180}, {252, 146}}, 28},
      {"boxes flush at 96 DPI stay flush", 96,
       {{{284, 254, 104, 24}, 120}, {{388, 254, 24, 24}, 0}},
       {{284, 120}, {404, 24}}, 16},
      {"a push goes on along the row", 96,
       {{kLeftEntry, 90}, {kRightEntry, 0}, {kFarEntry, 0}},
       {{32, 90}, {126, 73}, {203, 73}}, 11},
      {"a box on other rows stays", 96,
       {{kLeftEntry, 90}, {{112, 64, 73, 21}, 0}},
       {{32, 90}, {112, 73}}, 0},
      {"a caption above a pushed entry goes with its column", 96,
       {{kLeftEntry, 90}, {kRightEntry, 0}, {{112, 8, 0, 15}, 40}},
       {{32, 90}, {126, 73}, {126, 40}}, 14},
      {"a caption that grows into its neighbour pushes it", 96,
       {{{32, 8, 0, 15}, 100}, {{112, 8, 0, 15}, 40}},
       {{32, 100}, {136, 40}}, 64},
      {"a frame does not push what it holds", 96,
       {{{12, 32, 148, 176}, 0}, {{22, 52, 128, 146}, 140}},
       {{12, 148}, {22, 140}}, 2},
      {"what stands left of a box is not moved by it", 96,
       {{kRightEntry, 120}, {kLeftEntry, 0}},
       {{112, 120}, {32, 73}}, 47},
  };
  for (const Case& c : cases) {
    const TextFitLayout layout = LayOutToFit(c.boxes, c.dpi);
    std::vector<Span> spans;
    for (const PixelRect& box : layout.boxes) spans.push_back({box.x, box.width});
    EXPECT_EQ(spans, c.expected) << c.name;
    EXPECT_EQ(layout.extraWidth, c.extraWidth) << c.name;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      // Vertical placement is never changed by growth, only scaled.
      const PixelRect scaled = ScaleToDpi(c.boxes[i].design, c.dpi);
      EXPECT_EQ(layout.boxes[i].y, scaled.y) << c.name;
      EXPECT_EQ(layout.boxes[i].height, scaled.height) << c.name;
    }
  }
}

TEST(TextFitLayout, NoBoxesGiveAnEmptyLayout) {
  // An empty box list gives no boxes and no extra width at any DPI.
  const TextFitLayout layout = LayOutToFit({}, 144);
  EXPECT_TRUE(layout.boxes.empty());
  EXPECT_EQ(layout.extraWidth, 0);
}

}  // namespace
}  // namespace zelvar
