/*
 * Keeps one NOTIFYICONDATAW record per icon and hands it to the shell at each change. The
 * constructor takes an id from the shared host window, fills the fixed fields and hooks the
 * application. Setters store their value, refresh the picture and tip in the record, and send
 * Modify. Add and Delete also set iconVisible_. Loaded applies the stored settings once loading
 * ends, and the destructor deletes the icon and gives the id back.
 */
#include "tray/tray_icon.h"

#include <algorithm>
#include <string_view>

#include "platform/application.h"
#include "platform/icon.h"
#include "platform/image_list.h"
#include "platform/shared_instance.h"
#include "platform/window_subclass.h"
#include "platform/utf16_cut.h"
#include "tray/tray_icon_handler.h"

namespace zelvar {
namespace {

// Every shell call carries these flags; NIF_INFO is added only around balloon calls.
constexpr UINT kIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
// Milliseconds between ExitCheck polls.
constexpr unsigned kExitCheckInterval = 20;

template <std::size_t N>
void CopyLimited(wchar_t (&field)[N], std::wstring_view text, std::size_t limit) {
  // Cuts to the smaller of the limit and the field's room less one for the terminator. The
  // 128-unit tip field and the limit of 127 both allow 127 units.
  const std::wstring_view cut = CutUtf16(text, std::min(limit, N - 1));
  std::copy(cut.begin(), cut.end(), field);
  field[cut.size()] = L'\0';
}

}  // namespace

TrayIcon::TrayIcon(Component* owner, std::string name, NotifyIconShell& shell)
    : Component(owner, std::move(name)),
      handler_(SharedInstance<TrayHostWindow>::Acquire()),
      shell_(shell),
      cycleTimer_(1000, [this](WindowTimer&) { CycleStep(); }),
      clickTimer_(1000, [this](WindowTimer&) { DeferredClick(); }),
      exitTimer_(kExitCheckInterval, [this](WindowTimer&) { ExitCheck(); }) {
  // This record size takes in the balloon fields and nothing after them.
  data_.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data_.hWnd = handler_->Handle();
  data_.uID = handler_->Register(*this);
  data_.uFlags = kIconFlags;
  data_.uCallbackMessage = TrayHostWindow::kCallbackMessage;
  // The hook only watches: every hooked message goes to ApplicationMessage, and the hook answers
  // false.
  applicationHook_ = Application::Instance().AddHook([this](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    ApplicationMessage(message, wParam);
    return false;
  });
  // The owner's window may not exist yet; Loaded tries again.
  AttachOwnerWindow();
}

TrayIcon::~TrayIcon() {
  DeleteTrayIcon();
  Application::Instance().RemoveHook(applicationHook_);
  handler_->Unregister(data_.uID);
}

void TrayIcon::Loaded() {
  AttachOwnerWindow();
  if (OwnerIsWindow()) {
    bool showMainForm = true;
    // A handler that sets showMainForm to false starts the program in the tray.
    Raise(OnStartup, *this, showMainForm);
    if (!showMainForm) {
      Application::Instance().SetShowMainForm(false);
      HideApplicationForm();
    }
  }
  UpdateTrayIcon();
  // Brings the shell in line with iconVisible_: the icon is added when it is true and deleted when
  // it is false.
  SetIconVisible(iconVisible_);
  ApplyCycle();
  SetWantEnterExitEvents(wantEnterExitEvents_);
  // The classic style: the shell reports plain mouse-button messages.
  data_.uVersion = 0;
  shell_.SetVersion(data_);
}

void TrayIcon::RefreshData() {
  data_.hIcon = icon_.get();
  // With ShowHint off an empty tip is sent, and hint_ is kept.
  CopyLimited(data_.szTip, showHint_ ? std::wstring_view(hint_) : std::wstring_view(), kTipLimit);
}

bool TrayIcon::AddTrayIcon() {
  iconVisible_ = true;
  RefreshData();
  return shell_.Add(data_);
}

bool TrayIcon::DeleteTrayIcon() {
  iconVisible_ = false;
  RefreshData();
  return shell_.Delete(data_);
}

bool TrayIcon::UpdateTrayIcon() {
  RefreshData();
  return shell_.Modify(data_);
}

bool TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text, BalloonIcon icon,
                            std::uint8_t seconds) {
  HideBalloon();
  data_.uFlags = kIconFlags | NIF_INFO;
  CopyLimited(data_.szInfo, text, kBalloonTextLimit);
  CopyLimited(data_.szInfoTitle, title, kBalloonTitleLimit);
  // A uint8_t gives at most 255 seconds, so at most 255000 milliseconds.
  data_.uTimeout = seconds * 1000u;
  // biNone through biError take the values 0 to 3, which are the values of NIIF_NONE, NIIF_INFO,
  // NIIF_WARNING and NIIF_ERROR.
  data_.dwInfoFlags = static_cast<DWORD>(icon);
  const bool shown = UpdateTrayIcon();
  // NIF_INFO is dropped again so that later updates do not bring the balloon back.
  data_.uFlags = kIconFlags;
  return shown;
}

void TrayIcon::HideBalloon() {
  // An empty balloon text takes a shown balloon down.
  data_.uFlags = kIconFlags | NIF_INFO;
  data_.szInfo[0] = L'\0';
  UpdateTrayIcon();
  data_.uFlags = kIconFlags;
}

void TrayIcon::SetHint(std::wstring hint) {
  hint_ = std::move(hint);
  UpdateTrayIcon();
}

void TrayIcon::SetShowHint(bool showHint) {
  showHint_ = showHint;
  UpdateTrayIcon();
}

void TrayIcon::SetIcon(HICON picture) {
  icon_ = CopyPicture(picture);
  UpdateTrayIcon();
}

void TrayIcon::SetIconVisible(bool visible) {
  if (visible) {
    AddTrayIcon();
  } else {
    DeleteTrayIcon();
  }
}

void TrayIcon::SetIconList(ImageList* list) {
  iconList_ = list;
  TakeListPicture();
}

void TrayIcon::SetIconIndex(int index) {
  iconIndex_ = index;
  TakeListPicture();
}

void TrayIcon::TakeListPicture() {
  if (!iconList_ || iconList_->Count() == 0) return;
  // The index is stored back clamped: 7 in a list of 3 becomes 2, and -1 becomes 0.
  iconIndex_ = std::clamp(iconIndex_, 0, iconList_->Count() - 1);
  icon_ = iconList_->Icon(iconIndex_);
  UpdateTrayIcon();
}

void TrayIcon::SetCycleIcons(bool cycle) {
  // Switching cycling on starts from the first picture; setting it on while it is already on keeps
  // the index.
  if (cycle && !cycleIcons_) iconIndex_ = 0;
  cycleIcons_ = cycle;
  ApplyCycle();
}

void TrayIcon::SetCycleInterval(unsigned milliseconds) {
  cycleInterval_ = milliseconds;
  ApplyCycle();
}

void TrayIcon::ApplyCycle() {
  cycleTimer_.SetInterval(cycleInterval_);
  // A zero interval keeps the timer off even with cycling on.
  cycleTimer_.SetEnabled(cycleIcons_ && cycleInterval_ != 0);
}

void TrayIcon::SetWantEnterExitEvents(bool want) {
  wantEnterExitEvents_ = want;
  exitTimer_.SetEnabled(want);
}

}  // namespace zelvar
