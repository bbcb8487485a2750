#include "widgets/dialog_keys_win.h"

#include <algorithm>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

struct KeyedWindows {
  std::vector<HWND> windows;
  UniqueHook hook;
};

KeyedWindows& Keyed() {
  static KeyedWindows keyed;
  return keyed;
}

LRESULT CALLBACK FetchedMessage(int code, WPARAM removal, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && message->message >= WM_KEYFIRST &&
      message->message <= WM_KEYLAST) {
    const HWND root = ::GetAncestor(message->hwnd, GA_ROOT);
    const auto& windows = Keyed().windows;
    if (root && std::find(windows.begin(), windows.end(), root) != windows.end() &&
        ::IsDialogMessageW(root, message)) {
      // Handled as a dialog key: the loop that fetched it gets nothing to dispatch.
      message->message = WM_NULL;
    }
  }
  return ::CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

DialogKeys::DialogKeys(HWND window) : window_(window) {
  KeyedWindows& keyed = Keyed();
  if (!keyed.hook) {
    keyed.hook.reset(::SetWindowsHookExW(WH_GETMESSAGE, &FetchedMessage, nullptr, ::GetCurrentThreadId()));
  }
  keyed.windows.push_back(window_);
}

DialogKeys::~DialogKeys() {
  KeyedWindows& keyed = Keyed();
  std::erase(keyed.windows, window_);
  if (keyed.windows.empty()) keyed.hook.reset();
}

}  // namespace zelvar
