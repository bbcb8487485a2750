#pragma once
// How a test drives the demo player as its user would, and where the player keeps its
// files. Shared by the demo player and the tests.
//
// Starting it: "Winamp.exe" [/log <file>]. Without /log the log (protocol_log.h) is
// "demo_player.log" beside the program; the player appends to it, so a restarted player
// continues the same log. Its playlist holds the "*.mp3" files of the "Sample Tracks"
// folder beside it, in the order of their names; it writes it on request as "winamp.m3u"
// into the folder a "paths.ini" beside it names (playlist_folder_win.h).
//
// The control message: the registered window message named kControlMessageName, sent
// (or posted) to the player's window with a ControlCommand in wParam and its argument in
// lParam; the answer is the command's result. Being a registered message it can never be
// taken for one of the player's own messages, and the player does not log it.
#include <cstdint>

namespace zelvar::demoplayer {

inline constexpr wchar_t kControlMessageName[] = L"Zelvar demo player control";
inline constexpr wchar_t kWindowClassName[] = L"Winamp v1.x";
inline constexpr wchar_t kProgramFileName[] = L"Winamp.exe";
inline constexpr wchar_t kUninstallerFileName[] = L"UninstWA.exe";
inline constexpr wchar_t kLogFileName[] = L"demo_player.log";
inline constexpr wchar_t kLogOption[] = L"/log";
inline constexpr wchar_t kSampleFolderName[] = L"Sample Tracks";
inline constexpr wchar_t kPlaylistFileName[] = L"winamp.m3u";
inline constexpr wchar_t kPathsIniFileName[] = L"paths.ini";

enum class ControlCommand : std::uintptr_t {
  // The user double-clicks entry lParam (0-based): it plays from its start.
  // Answers 1, or 0 when there is no such entry.
  kPlayEntry = 1,
  // The transport buttons, as the play, pause and stop commands. Answer 1.
  kPlay = 2,
  kPause = 3,
  kStop = 4,
  // Empties the playlist (playback stops). Answers 1.
  kClearPlaylist = 5,
  // Appends lParam entries, the sample tracks in turn. Answers the new length.
  kAddEntries = 6,
  // The player stops answering: its window is blocked for lParam milliseconds. A sender
  // is released first, so when a send of this returns the player is already hung.
  kHang = 7,
  // Sets the volume (0 to 255); answers the volume now.
  kSetVolume = 8,
  // What the player's window shows but its messages do not tell.
  kVolume = 9,  // answers the volume, 0 to 255
  kRepeat = 10,  // answers 1 when repeat is on, else 0
  // Every later write of the playlist keeps the window blocked lParam milliseconds before
  // it answers, as the write of a long playlist does; 0 writes at once again. Answers 1.
  kSetWriteDelay = 11,
};

// A control message with a command the player does not know answers this.
inline constexpr std::intptr_t kUnknownControlAnswer = 0;

}  // namespace zelvar::demoplayer
