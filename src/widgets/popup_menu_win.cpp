/*
 * Builds Windows menus from levels of items. Add and AddSeparator give each item the next id from
 * a counter shared by the whole tree, Insert puts the item into its level's Windows menu, making
 * an item's submenu when its first child comes, and each setter rewrites the item through Apply. A
 * chosen command id is found depth-first and runs that item's Click.
 */
#include "widgets/popup_menu_win.h"

namespace zelvar {
namespace {

MENUITEMINFOW DescribeItem(const MenuItem& item) {
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
  info.fType = item.IsSeparator() ? MFT_SEPARATOR : MFT_STRING;
  info.fState = (item.Checked() ? MFS_CHECKED : 0u) | (item.Enabled() ? 0u : MFS_DISABLED) |
                (item.IsDefault() ? MFS_DEFAULT : 0u);
  info.wID = item.Id();
  // Points into the caption, so the description is used only at once, while the item is unchanged.
  info.dwTypeData = const_cast<wchar_t*>(item.Caption().c_str());
  return info;
}

}  // namespace

MenuItem& MenuItemList::Add(std::wstring caption, ClickEvent onClick) {
  // nextId_++ becomes this item's id, and the counter itself goes on by reference, so items at
  // every depth draw from one counter and their ids differ across the tree.
  MenuItem& item = Insert(std::unique_ptr<MenuItem>(
      new MenuItem(nullptr, nextId_++, nextId_, std::move(caption), false)));
  item.OnClick = std::move(onClick);
  return item;
}

MenuItem& MenuItemList::AddSeparator() {
  return Insert(std::unique_ptr<MenuItem>(new MenuItem(nullptr, nextId_++, nextId_, L"", true)));
}

MenuItem& MenuItemList::Insert(std::unique_ptr<MenuItem> item) {
  // For an item's level this makes its submenu; without a Windows menu the item is still kept,
  // only not shown.
  item->parent_ = EnsureListHandle();
  if (item->parent_) {
    const MENUITEMINFOW info = DescribeItem(*item);
    ::InsertMenuItemW(item->parent_, static_cast<UINT>(items_.size()), TRUE, &info);
  }
  items_.push_back(std::move(item));
  return *items_.back();
}

MenuItem* MenuItemList::Find(UINT id) const {
  for (const auto& item : items_) {
    if (item->Id() == id) return item.get();
    // Depth-first: an item's own id is checked before its submenu, and the first match wins.
    if (MenuItem* inner = item->Find(id)) return inner;
  }
  return nullptr;
}

bool MenuItemList::Dispatch(UINT id) const {
  MenuItem* item = Find(id);
  if (!item) return false;
  item->Click();
  return true;
}

MenuItem::MenuItem(HMENU parent, UINT id, UINT& nextId, std::wstring caption, bool separator)
    : MenuItemList(nullptr, nextId), parent_(parent), id_(id), caption_(std::move(caption)),
      separator_(separator) {}

HMENU MenuItem::EnsureListHandle() {
  // An item not yet placed in a Windows menu gets no submenu.
  if (ListHandle() || !parent_) return ListHandle();
  // If making or attaching the submenu fails, UniqueMenu frees it and null is returned, so the
  // children stay out of the Windows menu.
  UniqueMenu submenu(::CreatePopupMenu());
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_SUBMENU;
  info.hSubMenu = submenu.get();
  // Once attached, the submenu is destroyed with the menu it hangs from.
  if (submenu && ::SetMenuItemInfoW(parent_, id_, FALSE, &info)) SetListHandle(submenu.release());
  return ListHandle();
}

void MenuItem::Apply() {
  // An item outside any Windows menu only keeps its state; the update goes by command id.
  if (!parent_) return;
  const MENUITEMINFOW info = DescribeItem(*this);
  ::SetMenuItemInfoW(parent_, id_, FALSE, &info);
}

void MenuItem::SetCaption(std::wstring caption) {
  caption_ = std::move(caption);
  Apply();
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  Apply();
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void MenuItem::SetDefault(bool isDefault) {
  default_ = isDefault;
  Apply();
}

void MenuItem::Click() {
  // Disabled items and separators ignore clicks.
  if (enabled_ && !separator_) Raise(OnClick, *this);
}

PopupMenu::PopupMenu(Component* owner, std::string name)
    : Component(owner, std::move(name)), MenuItemList(menu.get(), nextId) {}

MenuItem* PopupMenu::DefaultItem() const {
  for (std::size_t index = 0; index < Count(); ++index) {
    if (Item(index).IsDefault()) return &Item(index);
  }
  return nullptr;
}

void PopupMenu::Popup(HWND window, POINT at) {
  const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
  // TPM_RETURNCMD returns the chosen id, or zero when nothing was chosen; TPM_NONOTIFY sends no
  // WM_COMMAND, so the item runs only through the Dispatch below.
  const BOOL chosen = ::TrackPopupMenuEx(Handle(), flags, at.x, at.y, window, nullptr);
  // Lets the menu's owner leave its modal state properly when the user clicked elsewhere.
  ::PostMessageW(window, WM_NULL, 0, 0);
  // Ids start at 1, so zero never names an item.
  if (chosen) Dispatch(static_cast<UINT>(chosen));
}


}  // namespace zelvar
