#pragma once
// A window's menu bar built in code, item by item as the popup menus are: each item
// mirrors its caption and states into the Windows menu and runs its OnClick when
// chosen. Items may carry a picture with transparency beside their caption, which the
// bar draws itself when the menu asks its window for it (WM_MEASUREITEM, WM_DRAWITEM):
// not every system blends a menu item's own bitmap.
#include <windows.h>

#include <map>
#include <string>

#include "platform/component.h"
#include "widgets/popup_menu_win.h"
#include "platform/unique_handle.h"
#include "widgets/picture_win.h"

namespace zelvar {

namespace detail {
// Made before the item list that uses them. The ids keep clear of the dialog keys'
// commands (IDOK, IDCANCEL, ...), which reach the window the same way as menu choices.
struct OwnedMenuBar {
  UniqueMenu menu{::CreateMenu()};
  UINT nextId = 1000;
};
}  // namespace detail

class MenuBar : private detail::OwnedMenuBar, public Component, public MenuItemList {
 public:
  MenuBar(Component* owner, std::string name);
  // Takes the bar back from its window first, so that it is destroyed only once.
  ~MenuBar() override;

  HMENU Handle() const noexcept { return menu.get(); }
  // Puts the bar on the window; the bar stays this object's.
  void AttachTo(HWND window);

  // The picture is not owned; it is shown at the DPI of the bar's window. Set again
  // after that changed, so that the menu measures the item anew.
  void SetItemPicture(const MenuItem& item, ScaledPicture& picture);
  // The window's WM_MEASUREITEM and WM_DRAWITEM; false for those not about the pictures.
  bool MeasurePicture(MEASUREITEMSTRUCT& measure);
  bool DrawPicture(const DRAWITEMSTRUCT& draw);

 private:
  ScaledPicture* PictureOf(UINT type, UINT id) const;
  UINT Dpi() const;

  HWND window_ = nullptr;
  std::map<UINT, ScaledPicture*> pictures_;
};

}  // namespace zelvar
