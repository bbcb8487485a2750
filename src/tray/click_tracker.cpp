#include "tray/click_tracker.h"

namespace zelvar {

bool ClickTracker::ButtonUp(bool waiting) noexcept {
  if (!pressed_) return false;
  pressed_ = false;
  complete_ = waiting;
  return !waiting;
}

void ClickTracker::DoubleClick() noexcept {
  complete_ = false;
  doubleClicked_ = true;
}

bool ClickTracker::WaitOver() noexcept {
  const bool click = complete_ && !doubleClicked_;
  // A click is raised once: a later press that is still held when its wait ends must
  // not raise it again.
  complete_ = false;
  doubleClicked_ = false;
  return click;
}

}  // namespace zelvar
