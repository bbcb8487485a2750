#pragma once
// A picture centred in its box over the parent's background, at the DPI of the window
// it is on; and a colour swatch, a box filled with one colour.
#include "widgets/picture_win.h"
#include "widgets/widget_win.h"

namespace zelvar {

class PictureBox final : public Widget {
 public:
  PictureBox() : Widget({L"ZelvarPicture"}) {}

  // The picture must outlive its use here; none shows only the background.
  void SetPicture(ScaledPicture* picture);

 protected:
  void Paint(HDC dc, const RECT& client) override;

 private:
  ScaledPicture* picture_ = nullptr;
};

class ColourSwatch final : public Widget {
 public:
  ColourSwatch() : Widget({L"ZelvarSwatch"}) {}

  COLORREF Colour() const noexcept { return colour_; }
  void SetColour(COLORREF colour);

 protected:
  void Paint(HDC dc, const RECT& client) override;

 private:
  COLORREF colour_ = RGB(0, 0, 0);
};

}  // namespace zelvar
