#pragma once
// The check item of the main window: a box that a red tick fills when it is checked,
// lit while the mouse is over it, and clicked with the mouse or with Space once it has
// the keyboard focus. A click flips the check mark first, then tells the parent;
// setting the mark from the program tells nobody.
#include "widgets/widget_win.h"

namespace zelvar {

class CheckItemControl final : public Widget {
 public:
  CheckItemControl() : Widget({L"ZelvarCheckItem"}) {}

  bool Checked() const noexcept { return checked_; }
  void SetChecked(bool checked);

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetPressed(bool pressed);
  void Toggle();

  bool checked_ = false;
  bool pressed_ = false;
};

}  // namespace zelvar
