#pragma once
// The keyboard of a dialog for top-level windows that hold controls: Tab and Shift+Tab
// move the focus, the arrow keys move it within a group, Enter and Escape reach the
// window as IDOK and IDCANCEL. The message loop is the application's, so the keys are
// taken where the thread fetches its messages, and only while such a window is the
// active one: keys reach its controls only then, and looking at every message the
// thread fetches has a price (under Wine, round trips to its server for each, 50 poll
// ticks a second among them).
#include <windows.h>

namespace zelvar {

class DialogKeys {
 public:
  // Takes the keys at once when the window is the active one already.
  explicit DialogKeys(HWND window);
  DialogKeys(const DialogKeys&) = delete;
  DialogKeys& operator=(const DialogKeys&) = delete;
  ~DialogKeys();

  // The window's activation as WM_ACTIVATE reports it.
  void SetActive(bool active);

 private:
  HWND window_;
};

}  // namespace zelvar
