#pragma once
// Menus built in code: each item keeps its caption and states and mirrors every change
// into the Windows menu at once; a chosen item runs its OnClick. The popup menu owns the
// whole tree of Windows menus; submenus belong to the item they hang from.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/unique_handle.h"

namespace zelvar {

class MenuItem;

// The items of one menu level: a popup menu's own, or an item's submenu.
class MenuItemList {
 public:
  using ClickEvent = std::function<void(MenuItem& sender)>;

  MenuItemList(const MenuItemList&) = delete;
  MenuItemList& operator=(const MenuItemList&) = delete;

  MenuItem& Add(std::wstring caption, ClickEvent onClick = {});
  MenuItem& AddSeparator();
  std::size_t Count() const noexcept { return items_.size(); }
  MenuItem& Item(std::size_t index) const { return *items_.at(index); }

  // The item with this command id, at this level or below.
  MenuItem* Find(UINT id) const;
  // Runs the item a WM_COMMAND names; false when the id is none of these items'.
  bool Dispatch(UINT id) const;

 protected:
  MenuItemList(HMENU handle, UINT& nextId) : handle_(handle), nextId_(nextId) {}
  ~MenuItemList() = default;

  HMENU ListHandle() const noexcept { return handle_; }
  // The Windows menu that holds this level's items, made when the first one comes.
  virtual HMENU EnsureListHandle() { return handle_; }
  void SetListHandle(HMENU handle) noexcept { handle_ = handle; }

 private:
  MenuItem& Insert(std::unique_ptr<MenuItem> item);

  HMENU handle_;
  UINT& nextId_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuItem final : public MenuItemList {
 public:
  UINT Id() const noexcept { return id_; }
  const std::wstring& Caption() const noexcept { return caption_; }
  void SetCaption(std::wstring caption);
  bool Checked() const noexcept { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsDefault() const noexcept { return default_; }
  void SetDefault(bool isDefault);
  bool IsSeparator() const noexcept { return separator_; }

  // Runs OnClick, as choosing the item does; a disabled item cannot be chosen.
  void Click();

  ClickEvent OnClick;

 private:
  friend class MenuItemList;
  MenuItem(HMENU parent, UINT id, UINT& nextId, std::wstring caption, bool separator);

  HMENU EnsureListHandle() override;
  void Apply();

  HMENU parent_;
  UINT id_;
  std::wstring caption_;
  bool separator_;
  bool checked_ = false;
  bool enabled_ = true;
  bool default_ = false;
};

namespace detail {
// Made before the item list that uses them.
struct OwnedMenu {
  UniqueMenu menu{::CreatePopupMenu()};
  UINT nextId = 1;
};
}  // namespace detail

class PopupMenu : private detail::OwnedMenu, public Component, public MenuItemList {
 public:
  PopupMenu(Component* owner, std::string name);

  HMENU Handle() const noexcept { return menu.get(); }

  // Whether the components that use the menu open it themselves (on by default).
  bool AutoPopup() const noexcept { return autoPopup_; }
  void SetAutoPopup(bool autoPopup) noexcept { autoPopup_ = autoPopup; }

  // The component that opened the menu last, for handlers shared between menus.
  Component* PopupComponent() const noexcept { return popupComponent_; }
  void SetPopupComponent(Component* component) noexcept { popupComponent_ = component; }

  // The default item nearest the top of the menu's own level, or none.
  MenuItem* DefaultItem() const;

  // Shows the menu with its top left corner at a screen point and returns when it has
  // closed, after running the chosen item. `window` tracks the menu; it should be in
  // the foreground, so that a click elsewhere closes the menu.
  void Popup(HWND window, POINT at);

 private:
  bool autoPopup_ = true;
  Component* popupComponent_ = nullptr;
};

}  // namespace zelvar
