#pragma once
// The player controller component that the main window owns as player_: the
// controller on the player's own window and installation, polled by a window timer.
#include <string>

#include "player/player_controller_core.h"
#include "platform/window_timer.h"

namespace zelvar {

class PlayerController final : public PlayerControllerCore {
 public:
  // Polling starts at once, whether or not the player runs.
  PlayerController(Component* owner, std::string name);
  // No event is raised while the controller goes away.
  ~PlayerController() override;

 private:
  WindowTimer pollTimer_;
};

}  // namespace zelvar
