/*
 * Applies snapping, resize-zone and aspect-ratio rules to the data of single window messages,
 * changing the proposed rectangle in place or returning a hit-test answer. SizeRatio keeps a
 * width, height and ratio that KeepRatioWhileSizing reads, where a ratio of 0 disables ratio
 * keeping. PanelMagneticRules builds the defaults with margins scaled to a DPI. TruncateToInt
 * bounds every float-to-int conversion.
 */
#include "minimode/magnetic_rules.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

// Toward zero, held to the range of int: a ratio near 0 must not make a size overflow.
int TruncateToInt(float value) {
  // The limit is half of int's maximum, so adding an edge coordinate to a clamped size does not
  // overflow. As a float it holds 1073741824.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
  if (std::isnan(value)) return 0;
  if (value > kLimit) return static_cast<int>(kLimit);
  if (value < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(value);
}

}  // namespace

void SizeRatio::SetWidth(int width) noexcept {
  width_ = width;
  Recompute();
}

void SizeRatio::SetHeight(int height) noexcept {
  height_ = height;
  Recompute();
}

void SizeRatio::SetAspectRatio(float aspectRatio) noexcept {
  aspectRatio_ = aspectRatio;
  width_ = 100;
  // The ratio is kept exactly as given, not recomputed from the rounded sides. A ratio of 1.5
  // stores 1.5 with sides 100 and 66, since 66.67 truncates to 66.
  height_ = aspectRatio == 0 ? 0 : TruncateToInt(100 / aspectRatio);
}

void SizeRatio::Recompute() noexcept {
  // A width of 1920 and height of 1080 give about 1.778. A height of 0 gives 0, which
  // KeepRatioWhileSizing treats as no ratio.
  aspectRatio_ = height_ == 0 ? 0 : static_cast<float>(width_) / static_cast<float>(height_);
}

MagneticRules PanelMagneticRules(unsigned dpi) {
  MagneticRules rules;
  SnapMargins& m = rules.margin;
  // All eight margins, whose defaults are -5 and 10, go through ScaleToDpi. resize.enabled and
  // alwaysOnScreen keep their false defaults.
  for (int* distance : {&m.leftMin, &m.leftMax, &m.rightMin, &m.rightMax, &m.topMin, &m.topMax,
                        &m.bottomMin, &m.bottomMax}) {
    *distance = ScaleToDpi(*distance, dpi);
  }
  return rules;
}

void SnapWhileMoving(const MagneticRules& rules, ScreenRect& proposed, ScreenSize current,
                     const ScreenRect& area) {
  const SnapMargins& m = rules.margin;
  // Both bounds are strict, so with the defaults an inward distance of -4 to 9 snaps, while -5 or
  // 10 does not.
  const auto within = [&m](int inwards, int min, int max) { return m.enabled && min < inwards && inwards < max; };

  // Example: with area.left 0 and proposed.left 7, the window moves to left 0 and right
  // current.width. Using current's size means a snap never resizes the window.
  if (within(proposed.left - area.left, m.leftMin, m.leftMax) || (rules.alwaysOnScreen && proposed.left < area.left)) {
    proposed.left = area.left;
    proposed.right = area.left + current.width;
  }
  if (within(proposed.top - area.top, m.topMin, m.topMax) || (rules.alwaysOnScreen && proposed.top < area.top)) {
    proposed.top = area.top;
    proposed.bottom = area.top + current.height;
  }
  // The distance is measured inward from the area's bottom edge, so a window ending 3 pixels above
  // it gives 3.
  if (within(area.bottom - proposed.bottom, m.bottomMin, m.bottomMax) ||
      (rules.alwaysOnScreen && proposed.bottom > area.bottom)) {
    proposed.bottom = area.bottom;
    proposed.top = area.bottom - current.height;
  }
  // Right is handled last, so when a window meets both side edges the right snap overwrites the
  // left one.
  if (within(area.right - proposed.right, m.rightMin, m.rightMax) ||
      (rules.alwaysOnScreen && proposed.right > area.right)) {
    proposed.right = area.right;
    proposed.left = area.right - current.width;
  }
}

int HitTestAnswer(const MagneticRules& rules, int windowAnswer, ScreenPoint point, ScreenSize client) {
  int answer = windowAnswer;
  if (rules.resize.enabled) {
    const int b = rules.resize.borderWidth;
    // Example: with b 5 and client width 200, x values 0 to 4 count as left and 195 onward as
    // right. Bottom uses > while right uses >=, so y at exactly height minus 5 is not bottom.
    const bool left = point.x < b;
    const bool top = point.y < b;
    const bool right = point.x >= client.width - b;
    const bool bottom = point.y > client.height - b;
    if (left) {
      // With both flags set, a corner answer is chosen; left is checked before right when both
      // hold.
      answer = top ? hit_test::kTopLeft : bottom ? hit_test::kBottomLeft : hit_test::kLeft;
    } else if (right) {
      answer = top ? hit_test::kTopRight : bottom ? hit_test::kBottomRight : hit_test::kRight;
    } else if (top) {
      answer = hit_test::kTop;
    } else if (bottom) {
      answer = hit_test::kBottom;
    }
  }
  // This runs after the zones, so a point inside a resize zone keeps its zone answer. Only a plain
  // client answer turns into a caption, which lets the window be dragged.
  if (answer == hit_test::kClient && rules.alwaysMoveable) answer = hit_test::kCaption;
  return answer;
}

void KeepRatioWhileSizing(const MagneticRules& rules, SizingEdge edge, ScreenRect& proposed) {
  const SizeRatio& ratio = rules.resize.ratio;
  // A ratio of 0 means none was set, or the height was 0.
  if (!rules.resize.keepRatio || ratio.AspectRatio() == 0) return;
  // The width follows the proposed height: a ratio of 1.5 and a height of 200 give 300.
  const int width = TruncateToInt(ratio.AspectRatio() * static_cast<float>(proposed.Height()));
  switch (edge) {
    case SizingEdge::BottomRight:
    case SizingEdge::TopRight:
      proposed.right = proposed.left + width;
      break;
    case SizingEdge::BottomLeft:
    case SizingEdge::TopLeft:
      proposed.left = proposed.right - width;
      break;
    // Pure edge drags (Left, Right, Top, Bottom) leave the rectangle unchanged, so the ratio can
    // drift.
    default:
      break;
  }
}

}  // namespace zelvar
