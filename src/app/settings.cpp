#include "app/settings.h"

namespace zelvar {

Settings DefaultSettings() {
  return {
      .StartWinAmp = false,
      .StartClosePlayer = false,
      .CloseWinAmp = false,
      .FadeOut = true,
      .BalloonHints = true,
      .MiniMode = true,
      .Language = "Magyar",
      .MiniModePozition = "LeftTop",
      .MiniModeLeft = "0",
      .MiniModeTop = "0",
      .MiniModeTextColor = "clLime",
      .MiniModeColor = "clBlack",
  };
}

}  // namespace zelvar
