// The demo player: stands in for the media player where it is not installed.
// Usage: Winamp.exe [/log <file>]   (demo_player_control.h)
#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "demoplayer/demo_player_control.h"
#include "demoplayer/demo_player_window_win.h"
#include "demoplayer/playlist_folder_win.h"
#include "demoplayer/sample_tracks_win.h"

namespace {

// Exit code for a wrong command line or a log that cannot be opened.
constexpr int kUsageError = 2;

// Doubles the buffer for as long as GetModuleFileNameW fills it completely, since a full buffer
// may hold a cut-off path, then returns the program's folder.
std::filesystem::path ProgramFolder() {
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length < file.size()) {
      file.resize(length);
      return std::filesystem::path(file).parent_path();
    }
    file.resize(file.size() * 2);
  }
}

int Refuse(const std::wstring& message) {
  ::MessageBoxW(nullptr, message.c_str(), L"Winamp demo player", MB_OK | MB_ICONERROR);
  return kUsageError;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  using namespace zelvar::demoplayer;
  const std::filesystem::path folder = ProgramFolder();
  std::filesystem::path logFile = folder / kLogFileName;
  if (__argc == 3 && std::wcscmp(__wargv[1], kLogOption) == 0) {
    logFile = __wargv[2];
  } else if (__argc != 1) {
    return Refuse(L"Usage: Winamp.exe [/log <file>]");
  }
  MessageLog log(logFile);
  // A log that cannot be opened stops the player before any window exists.
  if (!log) return Refuse(L"Cannot open the log file " + logFile.wstring());

  // The playlist comes from the sample folder beside the program, and the playlist folder is read
  // once here; the window takes over the log.
  DemoPlayerWindow window(SampleTracks(folder / kSampleFolderName), PlaylistFolder(folder), std::move(log));
  if (!window.Open(show)) return 1;
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on error, and both end the loop.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
