/*
 * Declares two builders that fill a menu bar and a tray popup menu and hand back named references
 * to the items they made. Callers then set handlers and check marks by name instead of by position
 * in the menu.
 */
#pragma once
// The main window's menu bar and the tray menu, item by item, with
// the items' initial states. The window binds their handlers.
#include "widgets/popup_menu_win.h"
#include "widgets/menu_bar_win.h"

namespace zelvar {

// Each field refers to an item owned by the bar given to BuildMenuBar, so a MenuBarItems must not
// outlive that bar. MainWindow declares menuBar_ before menuItems_ for this reason.
struct MenuBarItems {
  MenuItem& fileMenu;
  MenuItem& startPlayer;
  MenuItem& closePlayer;
  MenuItem& miniMode;
  MenuItem& clearHotkeys;
  MenuItem& saveHotkeys;
  MenuItem& loadHotkeys;
  MenuItem& playerRunning;
  MenuItem& exitProgram;
  MenuItem& controlMenu;
  MenuItem& playPause;
  MenuItem& stop;
  MenuItem& previous;
  MenuItem& next;
  MenuItem& repeat;
  MenuItem& shuffle;
  MenuItem& optionsMenu;
  MenuItem& basicOptionsMenu;
  MenuItem& startPlayerAtStart;
  MenuItem& closePlayerAtExit;
  MenuItem& stopWithFadeOut;
  MenuItem& useStartClose;
  MenuItem& showBalloons;
  MenuItem& miniModeOptionsMenu;
  MenuItem& showMiniModeAtStart;
  MenuItem& textColour;
  MenuItem& backColour;
  MenuItem& positionMenu;
  MenuItem& leftTop;
  MenuItem& leftBottom;
  MenuItem& rightTop;
  MenuItem& rightBottom;
  MenuItem& center;
  MenuItem& helpMenu;
  MenuItem& about;
  MenuItem& homePage;
};

MenuBarItems BuildMenuBar(MenuBar& bar);

// Refers to items owned by the popup menu given to BuildTrayMenu, and must not outlive it.
struct TrayMenuItems {
  MenuItem& mainWindow;
  MenuItem& miniMode;
  MenuItem& playerRunning;
  MenuItem& about;
  MenuItem& exitProgram;
};

TrayMenuItems BuildTrayMenu(PopupMenu& menu);

}  // namespace zelvar
