#pragma once
// The demo player's window: registered as "Winamp v1.x", it answers the player's
// messages from its model, logs each of them, obeys the control message and shows the
// player's state, the current track in its caption as the real player does.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demoplayer/demo_player_control.h"
#include "demoplayer/message_log_win.h"
#include "demoplayer/player_model.h"
#include "demoplayer/player_protocol.h"
#include "platform/window.h"

namespace zelvar::demoplayer {

class DemoPlayerWindow final : public Window {
 public:
  DemoPlayerWindow(std::vector<Track> samples, std::filesystem::path playlistFolder, MessageLog log);

  bool Open(int show);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT PlayerMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Control(ControlCommand command, LPARAM argument);
  void Carry(Effect effect);
  void WritePlaylist() const;
  void Paint();
  void Refresh();

  std::vector<Track> samples_;
  PlayerModel model_;
  std::filesystem::path playlistFolder_;
  MessageLog log_;
  UINT controlMessage_;
  std::wstring title_;
  DWORD writeDelayMs_ = 0;
};

}  // namespace zelvar::demoplayer
