#pragma once
// The current settings: one value per key of the settings file "Zelvar.dat". The texts
// are the file's 8-bit bytes, kept as read.
#include <string>
#include <string_view>

namespace zelvar {

// The settings file's keys, spelt as the file has them.
namespace settings_key {
inline constexpr std::string_view kStartPlayerAtStart = "StartWinAmp";
inline constexpr std::string_view kStartClosePlayer = "StartCloseWinAmp";
inline constexpr std::string_view kClosePlayerAtExit = "CloseWinAmp";
inline constexpr std::string_view kFadeOut = "FadeOut";
inline constexpr std::string_view kBalloonHints = "BalloonHints";
inline constexpr std::string_view kBalloonHintsTimer = "BalloonHintsTimer";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kShowMiniModeAtStart = "MiniMode";
inline constexpr std::string_view kMiniModePosition = "MiniMode.Pozition";
inline constexpr std::string_view kMiniModeLeft = "MiniMode.Left";
inline constexpr std::string_view kMiniModeTop = "MiniMode.Top";
inline constexpr std::string_view kMiniModeTextColor = "MiniMode.TextColor";
inline constexpr std::string_view kMiniModeColor = "MiniMode.Color";
}  // namespace settings_key

struct Settings {
  bool StartPlayerAtStart = false;
  // The Start/Close WinAmp action also closes a running player; otherwise it only starts
  // one.
  bool StartClosePlayer = false;
  bool ClosePlayerAtExit = false;
  bool FadeOut = false;
  bool BalloonHints = false;
  bool ShowMiniModeAtStart = false;
  // The name of the language in use: its file is "Lng\" + name + ".lng".
  std::string Language;
  // "LeftTop", "LeftButton", "RightTop", "RightButton" or "Center"; any other text
  // leaves the panel where it is.
  std::string MiniModePosition;
  // Decimal pixels, as read or as the panel last set them; never re-formatted.
  std::string MiniModeLeft;
  std::string MiniModeTop;
  std::string MiniModeTextColor;  // colour text
  std::string MiniModeColor;      // colour text: the panel's background

  bool operator==(const Settings&) const = default;
};

// The values of a settings file written afresh.
Settings DefaultSettings();

// The balloon display time (a track balloon stays 200 ms per unit) is no member: its
// spinner on the main window holds it.
inline constexpr int kBalloonHintsTimerMin = 1;
inline constexpr int kBalloonHintsTimerMax = 100;
inline constexpr int kBalloonHintsTimerDefault = 10;

}  // namespace zelvar
