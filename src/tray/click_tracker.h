#pragma once
// Turns the shell's left-button messages for a tray icon into clicks. Without a
// double-click handler a click is raised as the button comes up; with one it waits for
// the double-click time, and a double click in that time cancels it.
namespace zelvar {

class ClickTracker {
 public:
  void ButtonDown() noexcept { pressed_ = true; }
  // True when the click is to be raised now; `waiting` while the double-click time runs.
  bool ButtonUp(bool waiting) noexcept;
  void DoubleClick() noexcept;
  // The double-click time has passed: true when a click is complete and no double
  // click came.
  bool WaitOver() noexcept;

 private:
  bool pressed_ = false;
  bool complete_ = false;
  bool doubleClicked_ = false;
};

}  // namespace zelvar
