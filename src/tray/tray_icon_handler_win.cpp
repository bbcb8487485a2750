/*
 * The shared window behind every tray icon. Each icon registers for an id, which TrayIcon puts in
 * its shell record. Every callback carries that id back in wParam, and the window uses it to find
 * the icon. When TaskbarCreated arrives, each registered icon marked visible is added again.
 */
#include "tray/tray_icon_handler.h"

#include <vector>

#include "platform/file_version.h"
#include "tray/tray_icon.h"

namespace zelvar {
namespace {

constexpr WindowClass kHandlerWindowClass{L"ZelvarTrayIcons"};

bool TaskbarBroadcastsCreation() {
  const auto version = CommonControlsVersion();
  return version && *version >= FileVersion{4, 71};
}

}  // namespace

TrayHostWindow::TrayHostWindow() {
  // Top-level, not message-only: only top-level windows hear "TaskbarCreated".
  WindowPlacement placement;
  placement.style = WS_POPUP;
  Create(kHandlerWindowClass, L"", placement);
}

UINT TrayHostWindow::Register(TrayIcon& icon) {
  const UINT id = nextId_++;
  icons_[id] = &icon;
  return id;
}

void TrayHostWindow::Unregister(UINT id) { icons_.erase(id); }

UINT TrayHostWindow::TaskbarCreatedMessage() {
  // Worked out on the first call and kept. A value of 0 stands for no message, and HandleMessage
  // never matches it.
  static const UINT message = TaskbarBroadcastsCreation() ? ::RegisterWindowMessageW(L"TaskbarCreated") : 0;
  return message;
}

void TrayHostWindow::RestoreIcons() {
  // The pointers are copied out first, so the loop never walks icons_ while icon code runs.
  std::vector<TrayIcon*> icons;
  for (const auto& [id, icon] : icons_) icons.push_back(icon);
  for (TrayIcon* icon : icons) {
    if (icon->IconVisible()) icon->AddTrayIcon();
  }
}

LRESULT TrayHostWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCallbackMessage) {
    const auto found = icons_.find(static_cast<UINT>(wParam));
    // Under the classic version that Loaded sets, LOWORD of lParam is the mouse or balloon
    // message.
    if (found != icons_.end()) found->second->HandleCallback(LOWORD(lParam));
    return 0;
  }
  if (message != 0 && message == TaskbarCreatedMessage()) {
    RestoreIcons();
    return 0;
  }
  switch (message) {
    // Nothing but the last icon's end may take the window away, and it has nothing to
    // say about the end of the session.
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_QUIT:
    case WM_ENDSESSION:
    case WM_NCDESTROY:
      return 1;
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

}  // namespace zelvar
