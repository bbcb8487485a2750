#include "widgets/dialog_keys_win.h"

#include <algorithm>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

// The keyed windows that are active, and the hook that sees the thread's messages while
// there is one.
struct ActiveWindows {
  std::vector<HWND> windows;
  UniqueHook hook;
};

ActiveWindows& Active() {
  static ActiveWindows active;
  return active;
}

LRESULT CALLBACK FetchedMessage(int code, WPARAM removal, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && message->message >= WM_KEYFIRST &&
      message->message <= WM_KEYLAST) {
    const HWND root = ::GetAncestor(message->hwnd, GA_ROOT);
    const auto& windows = Active().windows;
    if (root && std::find(windows.begin(), windows.end(), root) != windows.end() &&
        ::IsDialogMessageW(root, message)) {
      // Handled as a dialog key: the loop that fetched it gets nothing to dispatch.
      message->message = WM_NULL;
    }
  }
  return ::CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

DialogKeys::DialogKeys(HWND window) : window_(window) { SetActive(::GetActiveWindow() == window_); }

DialogKeys::~DialogKeys() { SetActive(false); }

void DialogKeys::SetActive(bool active) {
  ActiveWindows& keyed = Active();
  std::erase(keyed.windows, window_);
  if (active) keyed.windows.push_back(window_);
  if (keyed.windows.empty()) {
    keyed.hook.reset();
  } else if (!keyed.hook) {
    keyed.hook.reset(::SetWindowsHookExW(WH_GETMESSAGE, &FetchedMessage, nullptr, ::GetCurrentThreadId()));
  }
}

}  // namespace zelvar
