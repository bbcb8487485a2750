#pragma once
// The player controller component that the main window owns as WinAmpCtr1: the
// controller on the player's own window and installation, polled by a window timer.
#include <string>

#include "player/player_controller.h"
#include "tray/simple_timer.h"

namespace zelvar {

class TWinAmpCtr final : public PlayerController {
 public:
  // Polling starts at once, whether or not the player runs.
  TWinAmpCtr(Component* owner, std::string name);
  // No event is raised while the controller goes away.
  ~TWinAmpCtr() override;

 private:
  TSimpleTimer pollTimer_;
};

}  // namespace zelvar
