/*
 * Builds the menu bar (File, Control, Options, Help) and the tray's popup menu with English
 * captions. Each builder returns a struct of references to its items, which MenuItemFor uses to
 * re-caption them by language target. Submenus are items that have items added to them; separators
 * are added but not returned. The tray's MiniMode item starts checked.
 */
#include "app/main_window_menus_win.h"

namespace zelvar {

MenuBarItems BuildMenuBar(MenuBar& bar) {
  MenuItem& file = bar.Add(L"File");
  MenuItem& startPlayer = file.Add(L"Start WinAmp");
  MenuItem& closePlayer = file.Add(L"Close WinAmp");
  MenuItem& miniMode = file.Add(L"MiniMode");
  // Separators split File into player, hotkey, status and exit groups; none of them is kept.
  file.AddSeparator();
  MenuItem& clearHotkeys = file.Add(L"Clear HotKeys");
  MenuItem& saveHotkeys = file.Add(L"Save HotKeys");
  MenuItem& loadHotkeys = file.Add(L"Load HotKeys");
  file.AddSeparator();
  MenuItem& playerRunning = file.Add(L"WinAmp started");
  file.AddSeparator();
  MenuItem& exitProgram = file.Add(L"Close");

  MenuItem& control = bar.Add(L"Control");
  MenuItem& playPause = control.Add(L"Play/Pause");
  MenuItem& stop = control.Add(L"Stop");
  MenuItem& previous = control.Add(L"Previous");
  MenuItem& next = control.Add(L"Next");
  control.AddSeparator();
  MenuItem& repeat = control.Add(L"Repeat all");
  MenuItem& shuffle = control.Add(L"Shuffling");

  MenuItem& options = bar.Add(L"Options");
  MenuItem& basic = options.Add(L"Basic Options");
  MenuItem& startPlayerAtStart = basic.Add(L"Start WinAmp when start");
  MenuItem& closePlayerAtExit = basic.Add(L"Close WinAmp when close");
  MenuItem& stopWithFadeOut = basic.Add(L"Stop with FadeOut");
  MenuItem& useStartClose = basic.Add(L"Use Start/Close WinAmp");
  MenuItem& showBalloons = basic.Add(L"Show BalloonHints");
  MenuItem& miniModeOptions = options.Add(L"MiniMode Options");
  MenuItem& showMiniModeAtStart = miniModeOptions.Add(L"Show MiniMode when start");
  MenuItem& textColour = miniModeOptions.Add(L"Text color");
  MenuItem& backColour = miniModeOptions.Add(L"Back color");
  miniModeOptions.AddSeparator();
  MenuItem& position = miniModeOptions.Add(L"Position");
  MenuItem& leftTop = position.Add(L"Left Top");
  MenuItem& leftBottom = position.Add(L"Left Buttom");
  MenuItem& rightTop = position.Add(L"Right Top");
  MenuItem& rightBottom = position.Add(L"Right Buttom");
  MenuItem& center = position.Add(L"Center");

  MenuItem& help = bar.Add(L"Help");
  MenuItem& about = help.Add(L"About");
  help.AddSeparator();
  // This item has no language target in MenuItemFor, so its caption stays as given here.
  MenuItem& homePage = help.Add(L"[-=Velden=-]");

  // Designated initializers must follow the order MenuBarItems declares its members in, which is
  // why they run menu by menu.
  return {.fileMenu = file, .startPlayer = startPlayer, .closePlayer = closePlayer, .miniMode = miniMode,
          .clearHotkeys = clearHotkeys, .saveHotkeys = saveHotkeys, .loadHotkeys = loadHotkeys,
          .playerRunning = playerRunning, .exitProgram = exitProgram, .controlMenu = control,
          .playPause = playPause, .stop = stop, .previous = previous, .next = next, .repeat = repeat,
          .shuffle = shuffle, .optionsMenu = options, .basicOptionsMenu = basic,
          .startPlayerAtStart = startPlayerAtStart, .closePlayerAtExit = closePlayerAtExit,
          .stopWithFadeOut = stopWithFadeOut, .useStartClose = useStartClose, .showBalloons = showBalloons,
          .miniModeOptionsMenu = miniModeOptions, .showMiniModeAtStart = showMiniModeAtStart,
          .textColour = textColour, .backColour = backColour, .positionMenu = position, .leftTop = leftTop,
          .leftBottom = leftBottom, .rightTop = rightTop, .rightBottom = rightBottom, .center = center,
          .helpMenu = help, .about = about, .homePage = homePage};
}

TrayMenuItems BuildTrayMenu(PopupMenu& menu) {
  MenuItem& mainWindow = menu.Add(L"MainMenu");
  MenuItem& miniMode = menu.Add(L"MiniMode");
  // Checked when built. StartUp later sets this item from ShowMiniModeAtStart, as it does the File
  // menu's MiniMode item.
  miniMode.SetChecked(true);
  MenuItem& playerRunning = menu.Add(L"WinAmp started");
  menu.AddSeparator();
  MenuItem& about = menu.Add(L"About");
  menu.AddSeparator();
  // Labelled "Exit" here, while the menu bar's matching item says "Close"; each has its own
  // language target.
  MenuItem& exitProgram = menu.Add(L"Exit");
  return {.mainWindow = mainWindow, .miniMode = miniMode, .playerRunning = playerRunning, .about = about,
          .exitProgram = exitProgram};
}

}  // namespace zelvar
