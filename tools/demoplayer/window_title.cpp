/*
 * Builds the caption from the model's current entry and state: entry 0, paused, titled "A - B"
 * gives "1. A - B - Winamp [Paused]".
 */
#include "demoplayer/window_title.h"

namespace zelvar::demoplayer {

std::string WindowTitle(const PlayerModel& model) {
  const Track* track = model.Current();
  if (!track) return "Winamp demo player";
  std::string title = std::to_string(model.Entry() + 1) + ". " + track->title + " - Winamp";
  if (model.State() == PlayState::kPaused) title += " [Paused]";
  if (model.State() == PlayState::kStopped) title += " [Stopped]";
  return title;
}

}  // namespace zelvar::demoplayer
