#pragma once
// The player's numbered requests and commands as window messages to its main window.
#include <windows.h>

#include "player/player_window.h"

namespace zelvar {

inline constexpr wchar_t kPlayerWindowClass[] = L"Winamp v1.x";

// The running player's main window, looked up anew each time; nullptr when none runs.
HWND FindPlayerWindow();

class WindowsPlayerWindow final : public PlayerWindow {
 public:
  PlayerAnswer Ask(PlayerQuery query) override;
  bool Request(PlayerRequest request, std::int32_t argument) override;
  void Command(PlayerCommand command) override;
  bool StartPlaylistWrite() override;
  bool PlaylistWriteDone() override;
  bool Refused() override;
  void Show(bool visible) override;
  bool IsVisible() override;
  std::wstring Caption() override;

 private:
  // The player's window the running write went to, and its number among all writes.
  HWND writeWindow_ = nullptr;
  ULONG_PTR writeNumber_ = 0;
  bool refused_ = false;
};

}  // namespace zelvar
