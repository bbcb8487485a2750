#pragma once
// The MiniMode panel: a borderless window that stays above all others without ever
// taking the focus, made first so that it is the application's main form. It shows one
// caption a line, each a child window so that other programs can read it, in the
// colours it is given, with rounded corners at every size and DPI. The left mouse
// button drags it, snapping to the edges of the screen it is on; the right one opens
// its context menu. What it shows and where it goes is the program's to say.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "minimode/magnetic_window_win.h"
#include "minimode/panel_position.h"
#include "minimode/screen_rect.h"
#include "platform/form.h"
#include "platform/unique_handle.h"
#include "widgets/popup_menu_win.h"

namespace zelvar {

class PanelCaption;

// Where the panel's top-left corner ended, and the corner of its monitor's work area it
// stands in exactly (Center for any other place).
using PanelDragEvent = std::function<void(ScreenPoint topLeft, PanelPosition position)>;

class MiniModePanel final : public Form {
 public:
  MiniModePanel();
  ~MiniModePanel() override;

  // Hidden, topmost, at the screen's top left corner, without captions.
  bool CreateWindowAndShell();

  // The context menu; it must outlive its use here.
  void SetPopupMenu(PopupMenu* menu) noexcept { popupMenu_ = menu; }

  // One line per caption, in this order; the panel's height and outline follow.
  void ShowCaptions(const std::vector<std::wstring>& captions);
  void SetColours(COLORREF text, COLORREF background);
  COLORREF TextColour() const noexcept { return textColour_; }
  COLORREF BackgroundColour() const noexcept { return backgroundColour_; }

  // Puts the top-left corner at `topLeft`; a panel that then meets no monitor's work
  // area comes into the nearest one.
  void MoveTo(ScreenPoint topLeft);
  // Into the corner a position keyword names, on the work area of the monitor the
  // panel is on; "Center" and any text that is no keyword leave it where it is.
  void PlaceAt(std::string_view keyword);

  ScreenRect Bounds() const;
  // The DPI the panel is laid out for.
  unsigned Dpi() const noexcept { return dpi_; }

  // FormShow: the window was shown.
  NotifyEvent OnShow;
  // A drag with the mouse has ended.
  PanelDragEvent OnDragged;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void TakeDpi(unsigned dpi);
  void LayOut();
  void PaintBackground(HDC dc) const;
  void Drag();
  void OpenMenu(POINT at);
  void SetTopLeft(ScreenPoint topLeft);

  PopupMenu* popupMenu_ = nullptr;
  unsigned dpi_ = 96;
  UniqueFont font_;
  std::vector<std::unique_ptr<PanelCaption>> captions_;
  // Until the settings give theirs: a first start's, clLime on clBlack.
  COLORREF textColour_ = RGB(0, 255, 0);
  COLORREF backgroundColour_ = RGB(0, 0, 0);
  std::unique_ptr<MagneticWindow> magnet_;
};

}  // namespace zelvar
