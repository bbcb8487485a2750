#pragma once
// The caption of the player's window, as the real player shows it.
#include <string>

#include "demoplayer/player_model.h"

namespace zelvar::demoplayer {

// With an empty playlist the player's name; otherwise "N. <title> - Winamp", N the
// current entry's number from 1 and the title as the player shows it, followed by
// " [Paused]" or " [Stopped]" while it does not play. In the 8-bit code page.
std::string WindowTitle(const PlayerModel& model);

}  // namespace zelvar::demoplayer
