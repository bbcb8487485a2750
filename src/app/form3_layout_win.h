#pragma once
// Every control of the main window Form3 in one table: the face with the hotkey grid,
// and the two pages of the options side bar.
#include <string_view>
#include <vector>

#include "app/action_table.h"
#include "widgets/control_set_win.h"

namespace zelvar::form3_layout {

// The windows that hold the controls.
inline constexpr int kFace = 0;
inline constexpr int kBasicOptions = 1;
inline constexpr int kMiniModeOptions = 2;

// Pixels at 96 DPI.
inline constexpr SIZE kClient{584, 424};
inline constexpr int kFaceLeft = 24;  // the background picture starts here, right of the tab strip
inline constexpr DesignRect kTabStrip{0, 0, 24, 424};
inline constexpr DesignRect kPanel{24, 0, 432, 424};

std::vector<ControlPlan> Controls();

// The grid's entry control of an action: "HotKey1" to "HotKey13".
std::string_view EntryName(Action action);

}  // namespace zelvar::form3_layout
