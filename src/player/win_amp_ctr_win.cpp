/*
 * Ties the player controller to this system's player window and installation, and polls it every
 * 20 ms from a window timer.
 */
#include "player/win_amp_ctr.h"

#include "player/player_installation_win.h"
#include "player/player_window_win.h"

namespace zelvar {
namespace {

constexpr unsigned kPollIntervalMs = 20;

// Both hold nothing: every operation looks the player up anew.
WindowsPlayerWindow playerWindow;
WindowsPlayerInstallation playerInstallation;

}  // namespace

TWinAmpCtr::TWinAmpCtr(Component* owner, std::string name)
    : PlayerController(owner, std::move(name), playerWindow, playerInstallation),
      pollTimer_(kPollIntervalMs, [this](TSimpleTimer&) { Poll(); }) {
  pollTimer_.SetEnabled(true);
}

TWinAmpCtr::~TWinAmpCtr() {
  // The timer's handler is cleared first, so no tick calls Poll while the controller is torn down;
  // the event handlers are dropped after it.
  pollTimer_.SetOnTimer({});
  OnPlayChange = nullptr;
  OnTrackChange = nullptr;
  OnListChange = nullptr;
}

}  // namespace zelvar
