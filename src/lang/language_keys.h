/*
 * Lists every text a language sets in one constexpr table indexed by LanguageTarget, each row
 * pairing a target with its language-file key and English text. UseOf sorts targets into their
 * four uses by their position in the enum. TextOf takes a target's row by its number, which the
 * static_assert checks at compile time. A new target must go into the enum inside its use's range,
 * with its row at the same position in the table.
 */
#pragma once
// Everything a language file sets, by role, with its key and English text, in the order
// of the built-in English file. The windows apply a language by walking this table.
#include <array>
#include <cstddef>
#include <cstdint>

#include "lang/language_texts.h"

namespace zelvar {

// The numbering is relied on twice: row i of kLanguageKeys must hold target i, and UseOf tells
// uses apart by comparing targets. The groups below must therefore stay contiguous and in this
// order.
enum class LanguageTarget : std::uint8_t {
  // The menu bar: the menus, the File, Control and Options items, the Options submenus.
  FileMenu,
  ControlMenu,
  OptionsMenu,
  HelpMenu,
  // Keyed "Menu.StartWinAmp". Its English text "Start WinAmp" is also StartClosePlayerCaption's
  // under another key, so a file can word the two differently.
  StartPlayerItem,
  ClosePlayerItem,
  MiniModeItem,
  ClearHotkeysItem,
  SaveHotkeysItem,
  LoadHotkeysItem,
  PlayerRunningItem,
  // Keyed "Menu.Close" with English "Close", while the tray item and the exit button use "Exit".
  ExitItem,
  PlayPauseItem,
  StopItem,
  PreviousItem,
  // Keyed "Menu.RepeatAll", and ShuffleItem is keyed "Menu.Shuffling": file keys do not follow the
  // target names.
  NextItem,
  RepeatItem,
  ShuffleItem,
  BasicOptionsMenu,
  MiniModeOptionsMenu,
  StartPlayerAtStartItem,
  ClosePlayerAtExitItem,
  StopWithFadeOutItem,
  UseStartCloseItem,
  ShowBalloonsItem,
  ShowMiniModeAtStartItem,
  TextColourItem,
  BackColourItem,
  PositionMenu,
  LeftTopItem,
  // The table spells the key "Menu.LeftButtom", and RightBottomItem's key "Menu.RightButtom". A
  // language file must use these spellings to set them.
  LeftBottomItem,
  RightTopItem,
  RightBottomItem,
  // The last menu-bar target. UseOf gives Caption to it and to all the targets before it.
  CenterItem,
  // The main window's face: the captions of the hotkey grid, the check item, the two
  // hotkey file dialogs' titles and the buttons.
  PlayPauseCaption,
  // The main window's captions are keyed "MainMenu." and are rows separate from the menu items of
  // the same action, such as StopItem's "Menu.Stop".
  StopCaption,
  PreviousCaption,
  NextCaption,
  SkipBackCaption,
  SkipForwardCaption,
  ShowMiniModeCaption,
  ShowMainWindowCaption,
  ShuffleCaption,
  RepeatCaption,
  VolumeUpCaption,
  VolumeDownCaption,
  StartClosePlayerCaption,
  PlayerRunningCheck,
  SaveDialogTitle,
  LoadDialogTitle,
  SaveHotkeysButton,
  LoadHotkeysButton,
  // Keyed "MainMenu.UseButton", with English "Ok".
  ShowHideButton,
  ExitButton,
  // The tray menu.
  TrayMainWindowItem,
  TrayMiniModeItem,
  TrayPlayerRunningItem,
  TrayAboutItem,
  TrayExitItem,
  // The two options panels.
  StartWithWindowsCheck,
  // The options checks are keyed "Options.CheckBox1" to "CheckBox7" but not in enum order. This
  // one is CheckBox2, StartCloseCheck is CheckBox6, and ShowMiniModeAtStartCheck, further down
  // among the MiniMode panel's targets, is CheckBox5.
  StartPlayerAtStartCheck,
  ClosePlayerAtExitCheck,
  FadeOutCheck,
  StartCloseCheck,
  BalloonsCheck,
  BalloonTimeLabel,
  LanguageGroup,
  LanguagePicture,  // a file name in the language folder, or "None"
  TranslatorLabel,
  OkButtons,      // on both panels
  CancelButtons,  // on both panels
  BasicOptionsPanel,
  MiniModeOptionsPanel,
  UsedGroup,
  NotUsedGroup,
  PositionGroup,
  AddButton,
  AddAllButton,
  DeleteButton,
  DeleteAllButton,
  ShowMiniModeAtStartCheck,
  UpButton,
  DownButton,
  TextColourButton,
  BackColourButton,
  // The MiniMode panel's short text of each action, put before ": " and its hotkey.
  MiniModeSkipBack,
  // The MiniMode texts are not in the order of the main window's captions. UseOf needs only that
  // they stay contiguous between MiniModeSkipBack and MiniModeVolumeUp.
  MiniModeNext,
  MiniModePlayPause,
  MiniModePrevious,
  MiniModeRepeat,
  MiniModeShowMainWindow,
  MiniModeShowMiniMode,
  MiniModeShuffle,
  MiniModeSkipForward,
  MiniModeStartClosePlayer,
  MiniModeStop,
  MiniModeVolumeDown,
  // The end of UseOf's MiniMode range: a MiniMode text added after it would be treated as a
  // Caption.
  MiniModeVolumeUp,
  // The About window.
  AboutTitle,
  // The About targets sit between the MiniMode range and the messages, so UseOf gives them
  // Caption.
  SearchLink,
  GamesLink,  // stays flush right at any length
  // Messages.
  PlayerRunningMessage,
  // The messages form the tail of the enum, and UseOf treats every target from
  // PlayerRunningMessage on as a Message. Their rows reuse the named LanguageText constants, such
  // as kPlayerRunningMessage, instead of literal pairs.
  PlayerNotRunningMessage,
  HotkeyFileMissingMessage,
  SettingsFileMissingMessage,
  // Must stay last: kLanguageTargetCount is computed from it, and the table's length follows from
  // that count.
  ClearHotkeysQuestion,
};

// What the windows do with a target's text.
enum class TargetUse : std::uint8_t {
  Caption,       // shown as it is: a menu item, label, button, group, title
  Picture,       // names the language's picture
  MiniModeText,  // part of a MiniMode panel caption
  Message,       // shown in a message box when the moment comes
};

// Example: LanguagePicture gives Picture, MiniModeStop lies in the range and gives MiniModeText,
// ClearHotkeysQuestion comes after PlayerRunningMessage and gives Message, and AboutTitle matches
// none of these and gives Caption.
constexpr TargetUse UseOf(LanguageTarget target) {
  // Tested first because LanguagePicture lies among the captions, where the later comparisons
  // would class it as Caption.
  if (target == LanguageTarget::LanguagePicture) return TargetUse::Picture;
  if (target >= LanguageTarget::MiniModeSkipBack && target <= LanguageTarget::MiniModeVolumeUp) {
    return TargetUse::MiniModeText;
  }
  // Correct only while every target after PlayerRunningMessage is a message.
  if (target >= LanguageTarget::PlayerRunningMessage) return TargetUse::Message;
  return TargetUse::Caption;
}

// One row of the table: the target it sets, and the key and English text that supply its words.
struct LanguageKey {
  LanguageTarget target;
  LanguageText text;
};

// The enum starts at 0 and has no explicit values, so the last target's number plus one is the
// count of targets.
inline constexpr std::size_t kLanguageTargetCount =
    static_cast<std::size_t>(LanguageTarget::ClearHotkeysQuestion) + 1;

// The rows are in enum order, so a new target needs its row at the matching position or the
// static_assert below fails.
inline constexpr std::array<LanguageKey, kLanguageTargetCount> kLanguageKeys{{
    {LanguageTarget::FileMenu, {"Menu.File", L"File"}},
    {LanguageTarget::ControlMenu, {"Menu.Control", L"Control"}},
    {LanguageTarget::OptionsMenu, {"Menu.Options", L"Options"}},
    {LanguageTarget::HelpMenu, {"Menu.Help", L"Help"}},
    {LanguageTarget::StartPlayerItem, {"Menu.StartWinAmp", L"Start WinAmp"}},
    {LanguageTarget::ClosePlayerItem, {"Menu.CloseWinAmp", L"Close WinAmp"}},
    {LanguageTarget::MiniModeItem, {"Menu.MiniMode", L"MiniMode"}},
    {LanguageTarget::ClearHotkeysItem, {"Menu.ClearHotKeys", L"Clear HotKeys"}},
    {LanguageTarget::SaveHotkeysItem, {"Menu.SaveHotKeys", L"Save HotKeys"}},
    {LanguageTarget::LoadHotkeysItem, {"Menu.LoadHotKeys", L"Load HotKeys"}},
    {LanguageTarget::PlayerRunningItem, {"Menu.WinAmpStarted", L"WinAmp Started"}},
    {LanguageTarget::ExitItem, {"Menu.Close", L"Close"}},
    {LanguageTarget::PlayPauseItem, {"Menu.Play/Pause", L"Play/Pause"}},
    {LanguageTarget::StopItem, {"Menu.Stop", L"Stop"}},
    {LanguageTarget::PreviousItem, {"Menu.Previous", L"Previous"}},
    {LanguageTarget::NextItem, {"Menu.Next", L"Next"}},
    {LanguageTarget::RepeatItem, {"Menu.RepeatAll", L"Repeat All"}},
    {LanguageTarget::ShuffleItem, {"Menu.Shuffling", L"Shuffling"}},
    {LanguageTarget::BasicOptionsMenu, {"Menu.BasicOptions", L"Basic Options"}},
    {LanguageTarget::MiniModeOptionsMenu, {"Menu.MiniModeOptions", L"MiniMode Options"}},
    {LanguageTarget::StartPlayerAtStartItem, {"Menu.StartWinAmpWhenStart", L"Start WinAmp when Start"}},
    {LanguageTarget::ClosePlayerAtExitItem, {"Menu.CloseWinAmpWhenClose", L"Close WinAmp when Close"}},
    {LanguageTarget::StopWithFadeOutItem, {"Menu.StopWithFadeOut", L"Stop with Fade Out"}},
    {LanguageTarget::UseStartCloseItem, {"Menu.UseStart/CloseWinAmp", L"Use Start/Close WinAmp"}},
    {LanguageTarget::ShowBalloonsItem, {"Menu.ShowBalloonHint", L"Use Balloon Hint"}},
    {LanguageTarget::ShowMiniModeAtStartItem, {"Menu.ShowMiniModeWhenStart", L"Show MiniMode when Start"}},
    {LanguageTarget::TextColourItem, {"Menu.TextColor", L"Text color"}},
    {LanguageTarget::BackColourItem, {"Menu.BackColor", L"Back color"}},
    {LanguageTarget::PositionMenu, {"Menu.Position", L"Position"}},
    {LanguageTarget::LeftTopItem, {"Menu.LeftTop", L"Left Top"}},
    {LanguageTarget::LeftBottomItem, {"Menu.LeftButtom", L"Left Buttom"}},
    {LanguageTarget::RightTopItem, {"Menu.RightTop", L"Right Top"}},
    {LanguageTarget::RightBottomItem, {"Menu.RightButtom", L"Right Buttom"}},
    {LanguageTarget::CenterItem, {"Menu.Center", L"Center"}},
    {LanguageTarget::PlayPauseCaption, {"MainMenu.Play/Pause", L"Play/Pause"}},
    {LanguageTarget::StopCaption, {"MainMenu.Stop", L"Stop"}},
    {LanguageTarget::PreviousCaption, {"MainMenu.Previous", L"Previous"}},
    {LanguageTarget::NextCaption, {"MainMenu.Next", L"Next"}},
    {LanguageTarget::SkipBackCaption, {"MainMenu.<<Skip", L"<< Skip"}},
    {LanguageTarget::SkipForwardCaption, {"MainMenu.Skip>>", L"Skip >>"}},
    {LanguageTarget::ShowMiniModeCaption, {"MainMenu.MiniMode", L"MiniMode"}},
    {LanguageTarget::ShowMainWindowCaption, {"MainMenu.MainMenu", L"MainMode"}},
    {LanguageTarget::ShuffleCaption, {"MainMenu.Shuffle", L"Shuffle"}},
    {LanguageTarget::RepeatCaption, {"MainMenu.Repeat", L"Repeat"}},
    {LanguageTarget::VolumeUpCaption, {"MainMenu.VolumeUp", L"Volume Up"}},
    {LanguageTarget::VolumeDownCaption, {"MainMenu.VolumeDown", L"Volume Down"}},
    {LanguageTarget::StartClosePlayerCaption, {"MainMenu.WinAmp", L"Start WinAmp"}},
    {LanguageTarget::PlayerRunningCheck, {"MainMenu.CheckBoxWA", L"WinAmp started"}},
    {LanguageTarget::SaveDialogTitle, {"MainMenu.SaveDialog", L"Save HotKey"}},
    {LanguageTarget::LoadDialogTitle, {"MainMenu.OpenDialog", L"Load HotKey"}},
    {LanguageTarget::SaveHotkeysButton, {"MainMenu.SaveButton", L"Save HotKey"}},
    {LanguageTarget::LoadHotkeysButton, {"MainMenu.LoadButton", L"Load HotKey"}},
    {LanguageTarget::ShowHideButton, {"MainMenu.UseButton", L"Ok"}},
    {LanguageTarget::ExitButton, {"MainMenu.CloseButton", L"Exit"}},
    {LanguageTarget::TrayMainWindowItem, {"PopupMenu.MainMenu", L"Main Menu"}},
    {LanguageTarget::TrayMiniModeItem, {"PopupMenu.MiniMode", L"Mini Mode"}},
    {LanguageTarget::TrayPlayerRunningItem, {"PopupMenu.WinAmp", L"WinAmp started"}},
    {LanguageTarget::TrayAboutItem, {"PopupMenu.About", L"About"}},
    {LanguageTarget::TrayExitItem, {"PopupMenu.Exit", L"Exit"}},
    {LanguageTarget::StartWithWindowsCheck, {"Options.CheckBox1", L"Start, when Windows start"}},
    {LanguageTarget::StartPlayerAtStartCheck, {"Options.CheckBox2", L"Start WinAmp, when start"}},
    {LanguageTarget::ClosePlayerAtExitCheck, {"Options.CheckBox3", L"Close WinAmp, when close"}},
    {LanguageTarget::FadeOutCheck, {"Options.CheckBox4", L"Stop with FadeOut"}},
    {LanguageTarget::StartCloseCheck, {"Options.CheckBox6", L"Use Start/Close WinAmp"}},
    {LanguageTarget::BalloonsCheck, {"Options.CheckBox7", L"Use Balloon Hint"}},
    {LanguageTarget::BalloonTimeLabel, {"Options.TimerLength", L"Showing time:"}},
    {LanguageTarget::LanguageGroup, {"Options.Language", L"Language"}},
    {LanguageTarget::LanguagePicture, {"Options.Image", L"None"}},
    {LanguageTarget::TranslatorLabel, {"Options.Translater", L"Translated by Orvik"}},
    {LanguageTarget::OkButtons, {"Options.OkButton", L"Ok"}},
    {LanguageTarget::CancelButtons, {"Options.CancelButton", L"Cancel"}},
    {LanguageTarget::BasicOptionsPanel, {"Options.BasicOptions", L"Basic options"}},
    {LanguageTarget::MiniModeOptionsPanel, {"Options.MiniModeOptions", L"MiniMode options"}},
    {LanguageTarget::UsedGroup, {"Options.GroupUsed", L"Used"}},
    {LanguageTarget::NotUsedGroup, {"Options.GroupNotUsed", L"Not used"}},
    {LanguageTarget::PositionGroup, {"Options.GroupPosition", L"Position"}},
    {LanguageTarget::AddButton, {"Options.AddButton", L"Add"}},
    {LanguageTarget::AddAllButton, {"Options.AddAllButton", L"Add all"}},
    {LanguageTarget::DeleteButton, {"Options.DeleteButton", L"Delete"}},
    {LanguageTarget::DeleteAllButton, {"Options.DeleteAllButton", L"Delete all"}},
    {LanguageTarget::ShowMiniModeAtStartCheck, {"Options.CheckBox5", L"Show MiniMode when start"}},
    {LanguageTarget::UpButton, {"Options.UpButton", L"Up"}},
    {LanguageTarget::DownButton, {"Options.DownButton", L"Down"}},
    {LanguageTarget::TextColourButton, {"Options.TextColorButton", L"Text color"}},
    {LanguageTarget::BackColourButton, {"Options.BackColorButton", L"Background color"}},
    {LanguageTarget::MiniModeSkipBack, {"MiniMode.<<Skip", L"<<"}},
    {LanguageTarget::MiniModeNext, {"MiniMode.Next", L"Next"}},
    {LanguageTarget::MiniModePlayPause, {"MiniMode.Play/Pause", L"Play"}},
    {LanguageTarget::MiniModePrevious, {"MiniMode.Previous", L"Previous"}},
    {LanguageTarget::MiniModeRepeat, {"MiniMode.RepeatAll", L"Repeat"}},
    {LanguageTarget::MiniModeShowMainWindow, {"MiniMode.MainMenu", L"MainMenu"}},
    {LanguageTarget::MiniModeShowMiniMode, {"MiniMode.MiniMode", L"MiniMode"}},
    {LanguageTarget::MiniModeShuffle, {"MiniMode.Shuffle", L"Shuffle"}},
    {LanguageTarget::MiniModeSkipForward, {"MiniMode.Skip>>", L">>"}},
    {LanguageTarget::MiniModeStartClosePlayer, {"MiniMode.WinAmp", L"WinAmp"}},
    {LanguageTarget::MiniModeStop, {"MiniMode.Stop", L"Stop"}},
    {LanguageTarget::MiniModeVolumeDown, {"MiniMode.VolumeDown", L"Volume"}},
    {LanguageTarget::MiniModeVolumeUp, {"MiniMode.VolumeUp", L"Silence"}},
    {LanguageTarget::AboutTitle, {"About.Caption", L"About"}},
    {LanguageTarget::SearchLink, {"About.Label1", L"Search the web for"}},
    {LanguageTarget::GamesLink, {"About.Label2", L"Get money and gifts for playing games!"}},
    {LanguageTarget::PlayerRunningMessage, kPlayerRunningMessage},
    {LanguageTarget::PlayerNotRunningMessage, kPlayerNotRunningMessage},
    {LanguageTarget::HotkeyFileMissingMessage, kHotkeyFileMissingMessage},
    {LanguageTarget::SettingsFileMissingMessage, kSettingsFileMissingMessage},
    {LanguageTarget::ClearHotkeysQuestion, kClearHotkeysQuestion},
}};

// Evaluated at compile time: a row out of place stops the build instead of showing the wrong text.
static_assert(
    [] {
      for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        // Each row's target, converted to its number, must equal the row's index.
        if (static_cast<std::size_t>(kLanguageKeys[i].target) != i) return false;
      }
      return true;
    }(),
    "TextOf finds a target's row by its number");

// Indexes directly with no search, which is correct only because the check above holds for every
// row.
constexpr const LanguageText& TextOf(LanguageTarget target) {
  return kLanguageKeys[static_cast<std::size_t>(target)].text;
}

}  // namespace zelvar
