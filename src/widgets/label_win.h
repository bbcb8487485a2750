#pragma once
// A caption on a window's face: its text in one line over the parent's background, as
// wide as the text when asked to fit. A link label is blue and underlined, shows the
// hand cursor, turns red under the mouse and is clicked with the mouse or, once it has
// the keyboard focus, with Enter or Space.
#include "widgets/widget_win.h"

namespace zelvar {

class Label : public Widget {
 public:
  enum class Anchor { Left, Right };

  Label() : Label({L"ZelvarLabel"}) {}

  COLORREF Colour() const noexcept { return colour_; }
  void SetColour(COLORREF colour);
  // The colour the text shows in now.
  virtual COLORREF TextColour() const;
  // The width that holds the text whole, in device pixels.
  int FittingWidth() const;
  // Resizes the label to its text, keeping the anchored edge in place.
  void FitToText(Anchor anchor);

 protected:
  explicit Label(WindowClass windowClass) : Widget(windowClass) {}

  void Paint(HDC dc, const RECT& client) override;

 private:
  // The width that holds a text of that extent whole.
  int WidthFor(SIZE text) const;

  COLORREF colour_ = ::GetSysColor(COLOR_WINDOWTEXT);
};

class LinkLabel final : public Label {
 public:
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kRed = RGB(255, 0, 0);

  LinkLabel() : Label({L"ZelvarLinkLabel", 0, ::LoadCursorW(nullptr, IDC_HAND)}) { SetColour(kBlue); }

  COLORREF TextColour() const override;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace zelvar
