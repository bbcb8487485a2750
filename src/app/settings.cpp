/*
 * Gives the settings of a freshly written file; PanelColourOf falls back on its colour texts when
 * a current colour text does not parse.
 */
#include "app/settings.h"

namespace zelvar {

Settings DefaultSettings() {
  return {
      .StartPlayerAtStart = false,
      .StartClosePlayer = false,
      .ClosePlayerAtExit = false,
      .FadeOut = true,
      .BalloonHints = true,
      .ShowMiniModeAtStart = true,
      .Language = "Magyar",
      .MiniModePosition = "LeftTop",
      .MiniModeLeft = "0",
      .MiniModeTop = "0",
      .MiniModeTextColor = "clLime",
      .MiniModeColor = "clBlack",
  };
}

}  // namespace zelvar
