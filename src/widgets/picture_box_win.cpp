/*
 * Paints two kinds of box widget: a picture centred at its window's DPI over the background, and a
 * swatch filled with one colour and framed in grey. Each setter repaints without erasing.
 */
#include "widgets/picture_box_win.h"

#include "platform/unique_handle.h"

namespace zelvar {

void PictureBox::SetPicture(ScaledPicture* picture) {
  picture_ = picture;
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void PictureBox::Paint(HDC dc, const RECT& client) {
  if (!picture_ || !*picture_) return;
  // Centring example: a client area 100 wide and a picture 40 wide give x = 30; a picture wider
  // than the box starts left of it.
  const DibPicture& shown = picture_->At(::GetDpiForWindow(Handle()));
  shown.Draw(dc, (client.right - shown.Width()) / 2, (client.bottom - shown.Height()) / 2);
}

void ColourSwatch::SetColour(COLORREF colour) {
  colour_ = colour;
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void ColourSwatch::Paint(HDC dc, const RECT& client) {
  UniqueBrush fill(::CreateSolidBrush(colour_));
  ::FillRect(dc, &client, fill.get());
  ::FrameRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
}

}  // namespace zelvar
