#include "minimode/panel_position.h"

#include <array>

namespace zelvar {
namespace {

// In PanelPosition order. The bottom corners keep the file's spelling.
constexpr std::array<std::string_view, kPanelPositionCount> kKeywords{
    "LeftTop", "LeftButton", "RightTop", "RightButton", "Center"};

}  // namespace

std::string_view KeywordOf(PanelPosition position) { return kKeywords[static_cast<int>(position)]; }

std::optional<PanelPosition> PositionOfKeyword(std::string_view keyword) {
  for (int i = 0; i < kPanelPositionCount; ++i) {
    if (kKeywords[i] == keyword) return PanelPosition(i);
  }
  return std::nullopt;
}

}  // namespace zelvar
