#pragma once
// The demo player's side of the player's window messages: requests travel in lParam
// of WM_USER with their argument in wParam, commands in wParam of WM_COMMAND. What the
// model cannot do itself (files, the window, blocking) comes back as an effect.
#include <cstdint>

#include "demoplayer/player_model.h"

namespace zelvar::demoplayer {

// The version query answers this (5.666), as a current player does.
inline constexpr std::intptr_t kVersionAnswer = 0x5666;
// A request the player does not know.
inline constexpr std::intptr_t kUnknownRequestAnswer = 1;
// The fade-out stop keeps the player's window busy for this long, as the real one does.
inline constexpr int kFadeOutMilliseconds = 2000;

enum class Effect {
  kNone,
  kWritePlaylist,  // write the playlist file, then answer
  kFadeOutStop,    // while playing: block the window for kFadeOutMilliseconds, then stop
  kExit,           // close the window
};

struct Reply {
  std::intptr_t answer = 0;
  Effect effect = Effect::kNone;
};

Reply AnswerRequest(PlayerModel& model, std::intptr_t request, std::intptr_t argument,
                    Milliseconds now);
// Commands answer 0; an unknown one does nothing.
Effect RunCommand(PlayerModel& model, std::uintptr_t command, Milliseconds now);

}  // namespace zelvar::demoplayer
