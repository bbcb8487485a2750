#pragma once
// Where the MiniMode panel stands: a screen corner, or "Center" for any other place
// (the panel is then left where it is, never centred).
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvar {

enum class PanelPosition : std::uint8_t { LeftTop, LeftBottom, RightTop, RightBottom, Center };
inline constexpr int kPanelPositionCount = 5;

// The keyword the settings file stores: "LeftTop", "LeftButton", "RightTop",
// "RightButton" or "Center".
std::string_view KeywordOf(PanelPosition position);
// Exactly one of the keywords, letter case included.
std::optional<PanelPosition> PositionOfKeyword(std::string_view keyword);

}  // namespace zelvar
