#pragma once
// The player's window as the controller reaches it: the player's numbered requests and
// commands, and the window itself. The shell finds the window anew for every
// operation; without one, requests answer 0 and commands are dropped.
#include <cstdint>
#include <optional>
#include <string>

namespace zelvar {

// Sent as WM_USER with the number in lParam; their answer is read.
enum class PlayerQuery : std::int32_t {
  kVersion = 0,             // nonzero while the player runs
  kPlayingState = 104,      // 1 playing, 3 paused, 0 stopped
  kTrackPosition = 105,     // milliseconds into the current track
  kPlaylistLength = 124,
  kPlaylistPosition = 125,  // 0-based
  kShuffle = 250,           // 0 off, 1 on
};

// Sent as WM_USER with the number in lParam and the argument in wParam; no answer is
// relied on, but the sender learns when the player has done it.
enum class PlayerRequest : std::int32_t {
  kJumpToPosition = 106,       // milliseconds
  kWritePlaylist = 120,        // the playlist file is written when the request returns
  kSetPlaylistPosition = 121,  // 0-based
  kSetShuffle = 252,           // 0 off, 1 on
};

// WM_COMMAND with the number in wParam.
enum class PlayerCommand : std::int32_t {
  kExit = 40001,
  kToggleRepeat = 40022,
  kPreviousTrack = 40044,
  kPlay = 40045,
  kPause = 40046,  // toggles between paused and playing
  kStop = 40047,
  kNextTrack = 40048,
  kVolumeUp = 40058,
  kVolumeDown = 40059,
  kBack5Seconds = 40144,
  kFadeOutAndStop = 40147,
  kForward5Seconds = 40148,
};

// Volume changes are sent, so that repeated presses reach the player one by one;
// every other command is posted and not waited for.
constexpr bool IsSentCommand(PlayerCommand command) {
  return command == PlayerCommand::kVolumeUp || command == PlayerCommand::kVolumeDown;
}

// The answer of a sent request: nothing when the player did not answer within the
// bound (it is busy or hung), which callers must tell apart from a real 0.
using PlayerAnswer = std::optional<std::int32_t>;

class PlayerWindow {
 public:
  virtual ~PlayerWindow() = default;

  virtual PlayerAnswer Ask(PlayerQuery query) = 0;
  // False only when the player did not take the request within the bound.
  virtual bool Request(PlayerRequest request, std::int32_t argument) = 0;
  virtual void Command(PlayerCommand command) = 0;
  // The write-playlist request, sent without waiting for its answer: a player writing a
  // long playlist may need far longer than any bound a send could wait. False only when
  // it could not be sent to a running player.
  virtual bool StartPlaylistWrite() = 0;
  // True once the player has answered the write last started, or when none is running
  // or the player went away meanwhile.
  virtual bool PlaylistWriteDone() = 0;
  // True when the system refused the last request asked of the player rather than
  // deliver it: the player runs with rights Zelvar lacks and will answer none.
  virtual bool Refused() = 0;

  virtual void Show(bool visible) = 0;
  virtual bool IsVisible() = 0;
  // The window's caption; empty without a player.
  virtual std::wstring Caption() = 0;
};

}  // namespace zelvar
