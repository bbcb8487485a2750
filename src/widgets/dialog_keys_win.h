#pragma once
// The keyboard of a dialog for top-level windows that hold controls: Tab and Shift+Tab
// move the focus, the arrow keys move it within a group, Enter and Escape reach the
// window as IDOK and IDCANCEL. The message loop is the application's, so the keys are
// taken where the thread fetches its messages.
#include <windows.h>

namespace zelvar {

class DialogKeys {
 public:
  explicit DialogKeys(HWND window);
  DialogKeys(const DialogKeys&) = delete;
  DialogKeys& operator=(const DialogKeys&) = delete;
  ~DialogKeys();

 private:
  HWND window_;
};

}  // namespace zelvar
