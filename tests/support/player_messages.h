#pragma once
// The player's window messages by number, written out from the player's documentation
// for the suites that check what reaches a player. Neither Zelvar's table nor the demo
// player's: a wrong number on either side fails a test instead of agreeing with itself.
//
// A request is WM_USER with its number in lParam and its argument in wParam; the player
// answers it. A command is WM_COMMAND with its number in wParam.
#include <cstdint>

namespace zelvar::test_support::player_messages {

// Requests.
inline constexpr std::int64_t kVersion = 0;          // nonzero while the player runs
inline constexpr std::int64_t kPlayingState = 104;   // 1 playing, 3 paused, 0 stopped
inline constexpr std::int64_t kOutputTime = 105;     // argument 0: milliseconds into the track
inline constexpr std::int64_t kJumpToTime = 106;     // argument: milliseconds
inline constexpr std::int64_t kWritePlaylist = 120;  // writes the playlist file, answers the entry
inline constexpr std::int64_t kSetPlaylistPosition = 121;  // argument: 0-based entry
inline constexpr std::int64_t kPlaylistLength = 124;
inline constexpr std::int64_t kPlaylistPosition = 125;  // 0-based
inline constexpr std::int64_t kShuffle = 250;           // 1 on, 0 off
inline constexpr std::int64_t kSetShuffle = 252;        // argument: 1 on, 0 off

// Commands.
inline constexpr std::int64_t kExit = 40001;
inline constexpr std::int64_t kToggleRepeat = 40022;
inline constexpr std::int64_t kPreviousTrack = 40044;
inline constexpr std::int64_t kPlay = 40045;
inline constexpr std::int64_t kPause = 40046;  // toggles between paused and playing
inline constexpr std::int64_t kStop = 40047;
inline constexpr std::int64_t kNextTrack = 40048;
inline constexpr std::int64_t kVolumeUp = 40058;
inline constexpr std::int64_t kVolumeDown = 40059;
inline constexpr std::int64_t kBack5Seconds = 40144;
inline constexpr std::int64_t kFadeOutAndStop = 40147;
inline constexpr std::int64_t kForward5Seconds = 40148;

}  // namespace zelvar::test_support::player_messages
