/*
 * Checks that PopupMenu and its MenuItem objects keep the Windows menu behind them in step. Each
 * item is read back from Windows with GetMenuItemInfoW rather than from the object. Items are
 * addressed by Id(). Dispatch is expected to find an id at any depth and to run the handler only
 * for an enabled item.
 */
#include "widgets/popup_menu_win.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// What Windows itself holds for the item: the menu shows this, not the object.
struct Shown {
  std::wstring caption;
  UINT state;
  UINT type;
  HMENU submenu;
};

Shown ShownItem(HMENU menu, UINT id) {
  wchar_t text[64] = {};
  // The first member initialiser sets cbSize. MIIM_STRING copies the caption only into the buffer
  // and length given below.
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU;
  info.dwTypeData = text;
  info.cch = 64;
  // FALSE makes the second argument a command id, not a position, so an item is found by Id()
  // wherever it stands.
  EXPECT_TRUE(::GetMenuItemInfoW(menu, id, FALSE, &info));
  return {text, info.fState, info.fType, info.hSubMenu};
}

TEST(PopupMenu, EveryChangeOfAnItemReachesTheWindowsMenu) {
  PopupMenu menu(nullptr, "trayMenu_");
  MenuItem& show = menu.Add(L"Show");
  MenuItem& separator = menu.AddSeparator();
  MenuItem& exit = menu.Add(L"Exit");
  ASSERT_EQ(::GetMenuItemCount(menu.Handle()), 3);

  show.SetCaption(L"Show window");
  show.SetChecked(true);
  show.SetDefault(true);
  exit.SetEnabled(false);

  const Shown shownShow = ShownItem(menu.Handle(), show.Id());
  EXPECT_EQ(shownShow.caption, L"Show window");
  EXPECT_TRUE(shownShow.state & MFS_CHECKED);
  EXPECT_TRUE(shownShow.state & MFS_DEFAULT);
  EXPECT_TRUE(ShownItem(menu.Handle(), exit.Id()).state & MFS_DISABLED);
  EXPECT_TRUE(ShownItem(menu.Handle(), separator.Id()).type & MFT_SEPARATOR);
  // The separator takes a position too, so Exit stays at index 2.
  EXPECT_EQ(::GetMenuItemID(menu.Handle(), 2), exit.Id());
}

TEST(PopupMenu, SubmenusHangFromTheirItemAndDispatchReachesThem) {
  PopupMenu menu(nullptr, "trayMenu_");
  MenuItem& player = menu.Add(L"Player");
  std::vector<std::wstring> clicked;
  const auto record = [&](MenuItem& item) { clicked.push_back(item.Caption()); };
  MenuItem& play = player.Add(L"Play", record);
  MenuItem& stop = player.Add(L"Stop", record);
  stop.SetEnabled(false);

  const HMENU submenu = ShownItem(menu.Handle(), player.Id()).submenu;
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(::GetMenuItemCount(submenu), 2);
  EXPECT_EQ(ShownItem(submenu, play.Id()).caption, L"Play");

  EXPECT_TRUE(menu.Dispatch(play.Id()));
  // Dispatch answers true because the id belongs to the menu, yet the record below shows that the
  // handler did not run.
  EXPECT_TRUE(menu.Dispatch(stop.Id()));  // its id, but a disabled item does not run
  EXPECT_FALSE(menu.Dispatch(9999));
  EXPECT_EQ(clicked, std::vector<std::wstring>{L"Play"});
  EXPECT_NE(play.Id(), stop.Id());
  EXPECT_NE(play.Id(), player.Id());
}

TEST(PopupMenu, DefaultItemIsTheTopmostDefaultOfTheMenusOwnLevel) {
  PopupMenu menu(nullptr, "trayMenu_");
  EXPECT_EQ(menu.DefaultItem(), nullptr);
  MenuItem& first = menu.Add(L"First");
  MenuItem& second = menu.Add(L"Second");
  second.SetDefault(true);
  EXPECT_EQ(menu.DefaultItem(), &second);
  first.SetDefault(true);
  EXPECT_EQ(menu.DefaultItem(), &first);
  // A default set inside Second's submenu must not count. DefaultItem looks only at the menu's own
  // level.
  second.Add(L"Inner").SetDefault(true);
  first.SetDefault(false);
  EXPECT_EQ(menu.DefaultItem(), &second);
}

}  // namespace
}  // namespace zelvar
