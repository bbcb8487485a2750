/*
 * Builds both of Form3's menus item by item and returns a reference to each item, so the window
 * can bind and check them later. Each struct is filled by a braced list whose order must follow
 * the struct's member order. Every member is a MenuItem&, so a list out of order still compiles
 * but binds names to the wrong items.
 */
#include "app/form3_menus_win.h"

namespace zelvar {

MainMenu2Items BuildMainMenu2(MenuBar& bar) {
  // Each Add on the bar makes a top-level menu; Add on an item nests the new item under it.
  MenuItem& file = bar.Add(L"File");
  MenuItem& startWinamp2 = file.Add(L"Start WinAmp");
  MenuItem& closeWinAmp1 = file.Add(L"Close WinAmp");
  MenuItem& miniMode2 = file.Add(L"MiniMode");
  // Separators get no reference, since nothing acts on them.
  file.AddSeparator();
  MenuItem& clearShourtCats1 = file.Add(L"Clear HotKeys");
  MenuItem& saveHotKeys1 = file.Add(L"Save HotKeys");
  MenuItem& loadHotKeys1 = file.Add(L"Load HotKeys");
  file.AddSeparator();
  MenuItem& winAmpstarted1 = file.Add(L"WinAmp started");
  file.AddSeparator();
  MenuItem& close1 = file.Add(L"Close");

  MenuItem& control = bar.Add(L"Control");
  MenuItem& playPause1 = control.Add(L"Play/Pause");
  MenuItem& stop1 = control.Add(L"Stop");
  MenuItem& previous1 = control.Add(L"Previous");
  MenuItem& next1 = control.Add(L"Next");
  control.AddSeparator();
  MenuItem& repeatall1 = control.Add(L"Repeat all");
  MenuItem& shuffling1 = control.Add(L"Shuffling");

  MenuItem& options = bar.Add(L"Options");
  // A submenu inside Options; its five items sit one level deeper.
  MenuItem& basic = options.Add(L"Basic Options");
  MenuItem& startWinAmpwhenstart1 = basic.Add(L"Start WinAmp when start");
  MenuItem& closeWinAmpwhenclose1 = basic.Add(L"Close WinAmp when close");
  MenuItem& stopwithFadeOut1 = basic.Add(L"Stop with FadeOut");
  MenuItem& useStartCloseWinAmp1 = basic.Add(L"Use Start/Close WinAmp");
  MenuItem& showBalloonHints1 = basic.Add(L"Show BalloonHints");
  MenuItem& miniModeOptions = options.Add(L"MiniMode Options");
  MenuItem& showMiniModewhenstart1 = miniModeOptions.Add(L"Show MiniMode when start");
  MenuItem& extcolor1 = miniModeOptions.Add(L"Text color");
  MenuItem& backcolor1 = miniModeOptions.Add(L"Back color");
  miniModeOptions.AddSeparator();
  // Position is nested three levels down, under Options and MiniMode Options.
  MenuItem& position = miniModeOptions.Add(L"Position");
  MenuItem& leftTop1 = position.Add(L"Left Top");
  MenuItem& leftButtom1 = position.Add(L"Left Buttom");
  MenuItem& rightTop1 = position.Add(L"Right Top");
  MenuItem& rightButtom1 = position.Add(L"Right Buttom");
  MenuItem& center1 = position.Add(L"Center");

  MenuItem& help = bar.Add(L"Help");
  MenuItem& about2 = help.Add(L"About");
  help.AddSeparator();
  MenuItem& dadariWorld1 = help.Add(L"[-=Velden=-]");

  // Follows MainMenu2Items' order, from File1 first to DadariWorld1 last.
  return {file,      startWinamp2, closeWinAmp1, miniMode2, clearShourtCats1, saveHotKeys1, loadHotKeys1,
          winAmpstarted1, close1, control, playPause1, stop1, previous1, next1, repeatall1, shuffling1,
          options, basic, startWinAmpwhenstart1, closeWinAmpwhenclose1, stopwithFadeOut1,
          useStartCloseWinAmp1, showBalloonHints1, miniModeOptions, showMiniModewhenstart1, extcolor1,
          backcolor1, position, leftTop1, leftButtom1, rightTop1, rightButtom1, center1, help, about2,
          dadariWorld1};
}

PopupMenu1Items BuildPopupMenu1(PopupMenu& menu) {
  MenuItem& mainMenu1 = menu.Add(L"MainMenu");
  MenuItem& miniMode1 = menu.Add(L"MiniMode");
  // The tray menu's MiniMode item starts checked, while the main menu's MiniMode2 does not.
  miniMode1.SetChecked(true);
  MenuItem& startWinAmp1 = menu.Add(L"WinAmp started");
  menu.AddSeparator();
  MenuItem& about1 = menu.Add(L"About");
  menu.AddSeparator();
  MenuItem& exit1 = menu.Add(L"Exit");
  return {mainMenu1, miniMode1, startWinAmp1, about1, exit1};
}

}  // namespace zelvar
