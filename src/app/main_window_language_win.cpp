// The main window and the language in use: the language box, the switch and its way
// back, and every caption, menu item, panel caption and picture a language sets.
#include <optional>
#include <string>
#include <vector>

#include "app/about_window_win.h"
#include "app/main_window_layout_win.h"
#include "app/main_window_win.h"
#include "lang/file_problem.h"
#include "lang/language_loading.h"
#include "lang/language_picture.h"
#include "platform/text_codec.h"
#include "widgets/picture_file_win.h"

namespace zelvar {
namespace {

using main_window_layout::ActionCaption;
using main_window_layout::Control;

// Pairs a language target with one control whose caption it sets. ApplyCaption scans the whole
// table and does not stop at the first match, so one target can caption several controls. Grid
// labels are named through ActionCaption, not as fixed controls.
struct ControlCaption {
  LanguageTarget target;
  Control control;
};

// The Ok and Cancel texts serve both panels, so they appear twice.
constexpr ControlCaption kControlCaptions[] = {
    {LanguageTarget::PlayPauseCaption, ActionCaption(Action::PlayPause)},
    {LanguageTarget::StopCaption, ActionCaption(Action::Stop)},
    {LanguageTarget::PreviousCaption, ActionCaption(Action::Previous)},
    {LanguageTarget::NextCaption, ActionCaption(Action::Next)},
    {LanguageTarget::SkipBackCaption, ActionCaption(Action::SkipBack5Sec)},
    {LanguageTarget::SkipForwardCaption, ActionCaption(Action::SkipForward5Sec)},
    {LanguageTarget::ShowMiniModeCaption, ActionCaption(Action::ShowMiniMode)},
    {LanguageTarget::ShowMainWindowCaption, ActionCaption(Action::ShowMainMenu)},
    {LanguageTarget::ShuffleCaption, ActionCaption(Action::Shuffling)},
    {LanguageTarget::RepeatCaption, ActionCaption(Action::RepeatAll)},
    {LanguageTarget::VolumeUpCaption, ActionCaption(Action::VolumeUp)},
    {LanguageTarget::VolumeDownCaption, ActionCaption(Action::VolumeDown)},
    {LanguageTarget::StartClosePlayerCaption, ActionCaption(Action::StartClosePlayer)},
    {LanguageTarget::PlayerRunningCheck, Control::PlayerRunningCheck},
    {LanguageTarget::SaveHotkeysButton, Control::SaveHotkeysButton},
    {LanguageTarget::LoadHotkeysButton, Control::LoadHotkeysButton},
    {LanguageTarget::ShowHideButton, Control::ShowHideButton},
    {LanguageTarget::ExitButton, Control::ExitButton},
    {LanguageTarget::StartWithWindowsCheck, Control::StartWithWindowsCheck},
    {LanguageTarget::StartPlayerAtStartCheck, Control::StartPlayerAtStartCheck},
    {LanguageTarget::ClosePlayerAtExitCheck, Control::ClosePlayerAtExitCheck},
    {LanguageTarget::FadeOutCheck, Control::FadeOutCheck},
    {LanguageTarget::StartCloseCheck, Control::StartCloseCheck},
    {LanguageTarget::BalloonsCheck, Control::BalloonsCheck},
    {LanguageTarget::BalloonTimeLabel, Control::BalloonTimeLabel},
    {LanguageTarget::LanguageGroup, Control::LanguageGroup},
    {LanguageTarget::TranslatorLabel, Control::LanguageAuthorLabel},
    {LanguageTarget::OkButtons, Control::BasicOkButton},
    {LanguageTarget::OkButtons, Control::MiniModeOkButton},
    {LanguageTarget::CancelButtons, Control::BasicCancelButton},
    {LanguageTarget::CancelButtons, Control::MiniModeCancelButton},
    {LanguageTarget::UsedGroup, Control::UsedGroup},
    {LanguageTarget::NotUsedGroup, Control::NotUsedGroup},
    {LanguageTarget::PositionGroup, Control::PositionGroup},
    {LanguageTarget::AddButton, Control::AddButton},
    {LanguageTarget::AddAllButton, Control::AddAllButton},
    {LanguageTarget::DeleteButton, Control::DeleteButton},
    {LanguageTarget::DeleteAllButton, Control::DeleteAllButton},
    {LanguageTarget::ShowMiniModeAtStartCheck, Control::ShowMiniModeAtStartCheck},
    {LanguageTarget::UpButton, Control::UpButton},
    {LanguageTarget::DownButton, Control::DownButton},
    {LanguageTarget::TextColourButton, Control::TextColourButton},
    {LanguageTarget::BackColourButton, Control::BackColourButton},
};

}  // namespace

// Lists the names ListLanguages finds in languageFolder_, adds them in that order and keeps the
// list in languageNames_. No entry gets selected here; RestoreLanguage does that through
// CurrentEntry.
void MainWindow::FillLanguageBox() {
  // The box is emptied before the new list is read, so filling it again replaces the names instead
  // of repeating them.
  const HWND box = Controls().Handle(Control::LanguageBox);
  ::SendMessageW(box, CB_RESETCONTENT, 0, 0);
  languageNames_ = ListLanguages(languageFolder_);
  for (const std::wstring& name : languageNames_) {
    ::SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

// CB_GETCURSEL gives CB_ERR (-1) when nothing is selected. That case returns before the cast, so
// -1 never becomes a huge index. Texts are reloaded only when Choose returns true; otherwise the
// window keeps its current language.
void MainWindow::LanguageChosen() {
  const LRESULT entry = ::SendMessageW(Controls().Handle(Control::LanguageBox), CB_GETCURSEL, 0, 0);
  if (entry == CB_ERR || !language_) return;
  if (language_->Choose(static_cast<std::size_t>(entry))) ApplyLanguage();
}

// Acts only when language_->Cancel() returns true. Then the box goes back to the entry
// CurrentEntry names, if it names one. The texts are reloaded for whatever Current() now gives,
// even when no entry is selected.
void MainWindow::RestoreLanguage() {
  if (!language_ || !language_->Cancel()) return;
  if (const auto entry = language_->CurrentEntry()) {
    ::SendMessageW(Controls().Handle(Control::LanguageBox), CB_SETCURSEL, *entry, 0);
  }
  ApplyLanguage();
}

// Loads the current language's texts, converting them with AnsiToWide, and replaces texts_. It
// then pushes them to every caption target, the layout, the picture, the About window and the
// bindings. The texts are used even when loading reports a problem.
void MainWindow::ApplyLanguage() {
  if (!language_) return;
  LoadedLanguage loaded = LoadLanguage(languageFolder_, language_->Current(), AnsiToWide);
  texts_ = std::move(loaded.texts);
  // What the settings store under "Language" follows the language in use.
  logic_.CurrentSettings().Language = codePage_.ToBytes(language_->Current());
  // Only keys whose target is used as a caption are applied here. The rest stay in texts_, which
  // ShowLanguagePicture and Describe are given.
  for (const LanguageKey& key : kLanguageKeys) {
    if (UseOf(key.target) == TargetUse::Caption) ApplyCaption(key.target, texts_.Text(key.text));
  }
  // Runs once, after every caption holds its new text.
  Refit();
  ShowLanguagePicture();
  about_.ApplyLanguage(texts_);
  ShowBindings(bindings_.Slots());
  // Comes last, after texts_ has been replaced, so Describe words the problem in the language just
  // loaded.
  if (loaded.problem) ShowMessage(Describe(*loaded.problem, texts_));
}

// The three steps are independent. A target may set matching controls, one of the two panel
// captions and a menu item all at once; a target matching none of them changes nothing.
void MainWindow::ApplyCaption(LanguageTarget target, const std::wstring& text) {
  for (const ControlCaption& caption : kControlCaptions) {
    if (caption.target == target) Controls().SetCaption(caption.control, text);
  }
  if (target == LanguageTarget::BasicOptionsPanel) basicOptions_.SetCaption(text);
  if (target == LanguageTarget::MiniModeOptionsPanel) miniModeOptions_.SetCaption(text);
  // MenuItemFor returns nullptr for targets without a menu item, which skips this step.
  if (MenuItem* item = MenuItemFor(target)) item->SetCaption(text);
}

// A picture is decoration: one that is missing or does not decode leaves the place
// empty, as a language that names none does, rather than keep another language's flag.
// It shows at its own size, centred in its box.
void MainWindow::ShowLanguagePicture() {
  // Cleared first, so a failed read or decode falls through to an empty picture. The invalidation
  // at the end runs on every path, so the box repaints either way.
  languagePicture_ = ScaledPicture{};
  // Reads through the new texts_, so this must follow their loading in ApplyLanguage.
  if (const std::optional<std::string> bytes = ReadLanguagePicture(languageFolder_, texts_)) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (std::optional<Image> image = DecodePictureFile({data, bytes->size()})) {
      // Copied out before the image is moved, so the constructor's arguments don't depend on C++
      // argument evaluation order.
      const int width = image->width;
      const int height = image->height;
      languagePicture_ = ScaledPicture(std::move(*image), width, height);
    }
  }
  ::InvalidateRect(Controls().Handle(Control::LanguagePicture), nullptr, TRUE);
}

// Maps a target to its item in the menu bar (menuItems_) or the tray menu (trayItems_). The Help
// menu's About and home-page items have no case here, so a language leaves their captions as
// built.
MenuItem* MainWindow::MenuItemFor(LanguageTarget target) const {
  const MenuBarItems& m = menuItems_;
  const TrayMenuItems& t = trayItems_;
  switch (target) {
    case LanguageTarget::FileMenu: return &m.fileMenu;
    case LanguageTarget::ControlMenu: return &m.controlMenu;
    case LanguageTarget::OptionsMenu: return &m.optionsMenu;
    case LanguageTarget::HelpMenu: return &m.helpMenu;
    case LanguageTarget::StartPlayerItem: return &m.startPlayer;
    case LanguageTarget::ClosePlayerItem: return &m.closePlayer;
    case LanguageTarget::MiniModeItem: return &m.miniMode;
    case LanguageTarget::ClearHotkeysItem: return &m.clearHotkeys;
    case LanguageTarget::SaveHotkeysItem: return &m.saveHotkeys;
    case LanguageTarget::LoadHotkeysItem: return &m.loadHotkeys;
    case LanguageTarget::PlayerRunningItem: return &m.playerRunning;
    case LanguageTarget::ExitItem: return &m.exitProgram;
    case LanguageTarget::PlayPauseItem: return &m.playPause;
    case LanguageTarget::StopItem: return &m.stop;
    case LanguageTarget::PreviousItem: return &m.previous;
    case LanguageTarget::NextItem: return &m.next;
    case LanguageTarget::RepeatItem: return &m.repeat;
    case LanguageTarget::ShuffleItem: return &m.shuffle;
    case LanguageTarget::BasicOptionsMenu: return &m.basicOptionsMenu;
    case LanguageTarget::MiniModeOptionsMenu: return &m.miniModeOptionsMenu;
    case LanguageTarget::StartPlayerAtStartItem: return &m.startPlayerAtStart;
    case LanguageTarget::ClosePlayerAtExitItem: return &m.closePlayerAtExit;
    case LanguageTarget::StopWithFadeOutItem: return &m.stopWithFadeOut;
    case LanguageTarget::UseStartCloseItem: return &m.useStartClose;
    case LanguageTarget::ShowBalloonsItem: return &m.showBalloons;
    case LanguageTarget::ShowMiniModeAtStartItem: return &m.showMiniModeAtStart;
    case LanguageTarget::TextColourItem: return &m.textColour;
    case LanguageTarget::BackColourItem: return &m.backColour;
    case LanguageTarget::PositionMenu: return &m.positionMenu;
    case LanguageTarget::LeftTopItem: return &m.leftTop;
    case LanguageTarget::LeftBottomItem: return &m.leftBottom;
    case LanguageTarget::RightTopItem: return &m.rightTop;
    case LanguageTarget::RightBottomItem: return &m.rightBottom;
    case LanguageTarget::CenterItem: return &m.center;
    case LanguageTarget::TrayMainWindowItem: return &t.mainWindow;
    case LanguageTarget::TrayMiniModeItem: return &t.miniMode;
    case LanguageTarget::TrayPlayerRunningItem: return &t.playerRunning;
    case LanguageTarget::TrayAboutItem: return &t.about;
    case LanguageTarget::TrayExitItem: return &t.exitProgram;
    // Controls and panels fall here; ApplyCaption handles them on its own.
    default: return nullptr;
  }
}

}  // namespace zelvar
