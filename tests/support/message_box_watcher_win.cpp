#include "support/message_box_watcher_win.h"

#include <stdexcept>

namespace zelvar::test_support {
namespace {

// A message box's text is the static control with this id.
constexpr int kMessageTextId = 0xFFFF;

thread_local MessageBoxWatcher* watching = nullptr;

bool IsDialog(HWND window) {
  wchar_t name[16]{};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring(name) == L"#32770";
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(int answer) : answer_(answer) {
  if (watching) throw std::logic_error("one message box watcher at a time");
  watching = this;
  hook_.reset(::SetWindowsHookExW(WH_CBT, OnCbtEvent, nullptr, ::GetCurrentThreadId()));
  if (!hook_) {
    watching = nullptr;
    throw std::runtime_error("the message box hook could not be set");
  }
}

MessageBoxWatcher::~MessageBoxWatcher() { watching = nullptr; }

// At its activation the box holds its text; the answer is posted, so the box's own
// modal loop takes it as a click of that button.
LRESULT CALLBACK MessageBoxWatcher::OnCbtEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && watching) {
    const auto box = reinterpret_cast<HWND>(wParam);
    if (IsDialog(box)) {
      wchar_t text[2048]{};
      ::GetDlgItemTextW(box, kMessageTextId, text, static_cast<int>(std::size(text)));
      watching->texts_.emplace_back(text);
      ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(watching->answer_, BN_CLICKED), 0);
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace zelvar::test_support
