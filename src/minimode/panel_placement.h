#pragma once
// Where the MiniMode panel stands on the desktop: the corners the position keywords
// name, the keyword a move by the mouse leaves, and a panel brought back from a place
// no monitor shows any more.
#include <optional>
#include <span>
#include <string_view>

#include "minimode/panel_position.h"
#include "minimode/screen_rect.h"

namespace zelvar {

// The panel's top-left corner for `position` on the work area of the monitor it is on
// (the monitor without its taskbar); nothing for Center, which leaves the panel where
// it is.
std::optional<ScreenPoint> CornerPlace(PanelPosition position, const ScreenRect& workArea, ScreenSize panel);
// The same for a stored keyword; a text that is no keyword leaves the panel too.
std::optional<ScreenPoint> CornerPlace(std::string_view keyword, const ScreenRect& workArea, ScreenSize panel);

// The corner the panel stands in exactly, or Center.
PanelPosition PositionAt(ScreenPoint topLeft, ScreenSize panel, const ScreenRect& workArea);

// A panel that meets none of the monitors' work areas moves, the shortest way, into the
// nearest one (to its top-left part when it is larger); one that meets any stays.
ScreenRect BringIntoView(const ScreenRect& panel, std::span<const ScreenRect> workAreas);

}  // namespace zelvar
