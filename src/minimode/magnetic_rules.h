#pragma once
// A window that snaps to the edges of its screen while it is dragged, and optionally
// resize zones along its border, a drag from anywhere in it, and a fixed ratio of width
// to height while it is sized. The window's message hook feeds these rules the
// rectangles and points of WM_MOVING, WM_NCHITTEST and WM_SIZING.
#include "minimode/screen_rect.h"

namespace zelvar {

// How far from a screen edge a window edge snaps to it: strictly between Min and Max
// pixels, counted inwards from the edge (a negative Min reaches past the edge).
struct SnapMargins {
  bool enabled = true;
  int leftMin = -5;
  int leftMax = 10;
  int rightMin = -5;
  int rightMax = 10;
  int topMin = -5;
  int topMax = 10;
  int bottomMin = -5;
  int bottomMax = 10;
};

// Width and height of a window as a ratio. Setting either side recomputes the ratio
// (0 for a height of 0); setting the ratio makes the sides 100 and 100 / ratio.
class SizeRatio {
 public:
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  float AspectRatio() const noexcept { return aspectRatio_; }
  void SetWidth(int width) noexcept;
  void SetHeight(int height) noexcept;
  void SetAspectRatio(float aspectRatio) noexcept;

 private:
  void Recompute() noexcept;

  int width_ = 0;
  int height_ = 0;
  float aspectRatio_ = 0;
};

struct ResizeRules {
  bool enabled = false;
  // The width of the resize zones inside the client area's edges.
  int borderWidth = 5;
  bool keepRatio = false;
  SizeRatio ratio;
};

struct MagneticRules {
  SnapMargins margin;
  // Also pulls back to the edge a window dragged past it, however far.
  bool alwaysOnScreen = false;
  // A press anywhere in the client area drags the window.
  bool alwaysMoveable = false;
  ResizeRules resize;
};

// The MiniMode panel's rules: snapping only, the margins scaled to `dpi`.
MagneticRules PanelMagneticRules(unsigned dpi);

// WM_MOVING: the proposed window rectangle snapped to the edges of `area`, the part of
// the desktop the window keeps to: the monitor it is on, or that monitor's work area.
// `current` is the window's size before the move. Left, top, bottom and right are
// tried in this order, each on the result of the ones before, so a window that reaches
// both side edges ends flush with the right one.
void SnapWhileMoving(const MagneticRules& rules, ScreenRect& proposed, ScreenSize current,
                     const ScreenRect& area);

// The window system's hit-test answers these rules give or look at.
namespace hit_test {
inline constexpr int kClient = 1;
inline constexpr int kCaption = 2;
inline constexpr int kLeft = 10;
inline constexpr int kRight = 11;
inline constexpr int kTop = 12;
inline constexpr int kTopLeft = 13;
inline constexpr int kTopRight = 14;
inline constexpr int kBottom = 15;
inline constexpr int kBottomLeft = 16;
inline constexpr int kBottomRight = 17;
}  // namespace hit_test

// WM_NCHITTEST: the answer for `point`, in client coordinates, in a client area of
// size `client`, given the window's own answer. Without resize zones and without
// alwaysMoveable it is the window's own.
int HitTestAnswer(const MagneticRules& rules, int windowAnswer, ScreenPoint point, ScreenSize client);

// The edge WM_SIZING names, numbered as the window system numbers them.
enum class SizingEdge : int {
  Left = 1,
  Right = 2,
  Top = 3,
  TopLeft = 4,
  TopRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

// WM_SIZING: with the ratio kept, a corner drag makes the width follow the height.
void KeepRatioWhileSizing(const MagneticRules& rules, SizingEdge edge, ScreenRect& proposed);

}  // namespace zelvar
