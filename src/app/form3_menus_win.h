#pragma once
// The main window's menu bar MainMenu2 and the tray menu PopupMenu1, item by item, with
// the items' initial states. The window binds their handlers.
#include "platform/popup_menu.h"
#include "widgets/menu_bar_win.h"

namespace zelvar {

struct MainMenu2Items {
  MenuItem& File1;
  MenuItem& StartWinamp2;
  MenuItem& CloseWinAmp1;
  MenuItem& MiniMode2;
  MenuItem& ClearShourtCats1;
  MenuItem& SaveHotKeys1;
  MenuItem& LoadHotKeys1;
  MenuItem& WinAmpstarted1;
  MenuItem& Close1;
  MenuItem& Control1;
  MenuItem& PlayPause1;
  MenuItem& Stop1;
  MenuItem& Previous1;
  MenuItem& Next1;
  MenuItem& Repeatall1;
  MenuItem& Shuffling1;
  MenuItem& Options1;
  MenuItem& BasicOptions1;
  MenuItem& StartWinAmpwhenstart1;
  MenuItem& CloseWinAmpwhenclose1;
  MenuItem& StopwithFadeOut1;
  MenuItem& UseStartCloseWinAmp1;
  MenuItem& ShowBalloonHints1;
  MenuItem& MiniModeOptions1;
  MenuItem& ShowMiniModewhenstart1;
  MenuItem& extcolor1;
  MenuItem& Backcolor1;
  MenuItem& Position1;
  MenuItem& LeftTop1;
  MenuItem& LeftButtom1;
  MenuItem& RightTop1;
  MenuItem& RightButtom1;
  MenuItem& Center1;
  MenuItem& Help1;
  MenuItem& About2;
  MenuItem& DadariWorld1;
};

MainMenu2Items BuildMainMenu2(MenuBar& bar);

struct PopupMenu1Items {
  MenuItem& MainMenu1;
  MenuItem& MiniMode1;
  MenuItem& StartWinAmp1;
  MenuItem& About1;
  MenuItem& Exit1;
};

PopupMenu1Items BuildPopupMenu1(PopupMenu& menu);

}  // namespace zelvar
