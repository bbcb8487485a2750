/*
 * Attaches a menu to a window and draws pictures beside chosen items. SetItemPicture records an
 * item's ScaledPicture by command id and marks the item for owner drawing. The window's measure
 * and draw requests are then answered from that map at the window's DPI, and any request for
 * another item is declined.
 */
#include "widgets/menu_bar_win.h"

#include "widgets/dpi_scale.h"

namespace zelvar {

MenuBar::MenuBar(Component* owner, std::string name)
    : Component(owner, std::move(name)), MenuItemList(menu.get(), nextId) {}

MenuBar::~MenuBar() {
  // The bar detaches only if the window still exists and still shows this bar, so a menu set later
  // is left alone.
  if (window_ && ::IsWindow(window_) && ::GetMenu(window_) == Handle()) ::SetMenu(window_, nullptr);
}

void MenuBar::AttachTo(HWND window) {
  window_ = window;
  ::SetMenu(window_, Handle());
}

void MenuBar::SetItemPicture(const MenuItem& item, ScaledPicture& picture) {
  // The map holds a pointer, so the picture must outlive its use in drawing.
  pictures_[item.Id()] = &picture;
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_BITMAP;
  info.hbmpItem = HBMMENU_CALLBACK;
  // By command the search reaches into the submenus.
  ::SetMenuItemInfoW(Handle(), item.Id(), FALSE, &info);
}

// Before AttachTo, pictures are sized for 96 DPI.
UINT MenuBar::Dpi() const { return window_ ? ::GetDpiForWindow(window_) : USER_DEFAULT_SCREEN_DPI; }

ScaledPicture* MenuBar::PictureOf(UINT type, UINT id) const {
  if (type != ODT_MENU) return nullptr;
  const auto found = pictures_.find(id);
  return found == pictures_.end() ? nullptr : found->second;
}

bool MenuBar::MeasurePicture(MEASUREITEMSTRUCT& measure) {
  ScaledPicture* picture = PictureOf(measure.CtlType, measure.itemID);
  if (!picture) return false;
  const DibPicture& shown = picture->At(Dpi());
  // A little room between the picture and the caption.
  measure.itemWidth = static_cast<UINT>(shown.Width() + ScaleToDpi(4, Dpi()));
  measure.itemHeight = static_cast<UINT>(shown.Height());
  return true;
}

bool MenuBar::DrawPicture(const DRAWITEMSTRUCT& draw) {
  ScaledPicture* picture = PictureOf(draw.CtlType, draw.itemID);
  if (!picture) return false;
  const DibPicture& shown = picture->At(Dpi());
  const RECT& area = draw.rcItem;
  // The picture is centred in the item's width less the gap added when measuring: a 24-pixel item
  // at 96 DPI with a 16-pixel picture gives a room of 20 and an offset of 2.
  const int room = area.right - area.left - ScaleToDpi(4, Dpi());
  shown.Draw(draw.hDC, area.left + (room - shown.Width()) / 2,
             area.top + (area.bottom - area.top - shown.Height()) / 2);
  return true;
}

}  // namespace zelvar
