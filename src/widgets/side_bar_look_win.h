#pragma once
// The look the options side bar's tab strip and panels share: their colours and the
// gradient of the panel captions and of the open panel's tab.
#include <windows.h>

namespace zelvar::side_bar {

inline constexpr COLORREF kGradientFrom = RGB(29, 94, 168);
inline constexpr COLORREF kGradientTo = RGB(90, 165, 230);
inline constexpr COLORREF kCaptionText = RGB(255, 255, 255);
inline constexpr COLORREF kPanelBack = RGB(247, 250, 253);
inline constexpr COLORREF kPanelEdge = RGB(157, 180, 207);
inline constexpr COLORREF kStripBack = RGB(234, 241, 249);
inline constexpr COLORREF kTabHot = RGB(213, 229, 246);
inline constexpr COLORREF kTabText = RGB(29, 63, 102);

// Pixels at 96 DPI.
inline constexpr int kCaptionHeight = 24;
inline constexpr int kStripWidth = 24;

// Fills `area` running from `from` to `to`, left to right or top to bottom.
void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool downwards);

}  // namespace zelvar::side_bar
