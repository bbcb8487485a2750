#include "minimode/panel_layout.h"

#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

constexpr int kWidth = 160;
constexpr int kFirstTop = 8;
constexpr int kPitch = 12;
constexpr int kBottomMargin = 8;
constexpr int kCaptionLeft = 24;
// One pixel more than the pitch: neighbouring lines share a pixel, as the panel always
// drew them.
constexpr int kCaptionHeight = 13;

}  // namespace

PanelLayout LayOutPanel(std::size_t captionCount, unsigned dpi) {
  PanelLayout layout;
  int top = kFirstTop;
  for (std::size_t i = 0; i < captionCount; ++i, top += kPitch) {
    const PixelRect line = ScaleToDpi(DesignRect{kCaptionLeft, top, 0, kCaptionHeight}, dpi);
    layout.captions.push_back({line.x, line.y, line.height});
  }
  layout.client = {ScaleToDpi(kWidth, dpi), ScaleToDpi(top + kBottomMargin, dpi)};
  return layout;
}

}  // namespace zelvar
