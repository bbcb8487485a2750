#include "player/player_controller_win.h"

#include "platform/system_code_page_win.h"
#include "player/player_installation_win.h"
#include "player/player_window_win.h"

namespace zelvar {
namespace {

constexpr unsigned kPollIntervalMs = 20;

// The player's window and installation hold nothing: every operation looks the
// player up anew.
WindowsPlayerWindow playerWindow;
WindowsPlayerInstallation playerInstallation;
const SystemCodePage systemCodePage;

}  // namespace

PlayerController::PlayerController(Component* owner, std::string name)
    : PlayerControllerCore(owner, std::move(name), playerWindow, playerInstallation, systemCodePage),
      pollTimer_(kPollIntervalMs, [this](WindowTimer&) { Poll(); }) {
  pollTimer_.SetEnabled(true);
}

PlayerController::~PlayerController() {
  pollTimer_.SetOnTimer({});
  OnPlayChange = nullptr;
  OnTrackChange = nullptr;
  OnListChange = nullptr;
}

}  // namespace zelvar
