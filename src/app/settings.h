#pragma once
// The current settings: one value per key of the settings file "Zelvar.dat". The texts
// are the file's 8-bit bytes, kept as read.
#include <string>

namespace zelvar {

struct Settings {
  bool StartPlayerAtStart = false;  // key "StartWinAmp"
  // The Start/Close WinAmp action also closes a running player; otherwise it only starts
  // one. Key "StartCloseWinAmp".
  bool StartClosePlayer = false;
  bool ClosePlayerAtExit = false;    // key "CloseWinAmp"
  bool FadeOut = false;              // key "FadeOut"
  bool BalloonHints = false;         // key "BalloonHints"
  bool ShowMiniModeAtStart = false;  // key "MiniMode"
  std::string Language;              // key "Language"
  std::string MiniModePosition;      // key "MiniMode.Pozition"
  std::string MiniModeLeft;          // key "MiniMode.Left"
  std::string MiniModeTop;           // key "MiniMode.Top"
  std::string MiniModeTextColor;     // key "MiniMode.TextColor"
  std::string MiniModeColor;         // key "MiniMode.Color"

  bool operator==(const Settings&) const = default;
};

// The values of a settings file written afresh.
Settings DefaultSettings();

// The balloon display time (key "BalloonHintsTimer"; a track balloon stays 200 ms per
// unit) is no member: its spinner on the main window holds it.
inline constexpr int kBalloonHintsTimerMin = 1;
inline constexpr int kBalloonHintsTimerMax = 100;
inline constexpr int kBalloonHintsTimerDefault = 10;

}  // namespace zelvar
