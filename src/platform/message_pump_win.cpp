/*
 * Drains the thread's message queue, translating and dispatching each message, and stops early
 * when it meets WM_QUIT.
 */
#include <windows.h>

#include "platform/message_pump.h"

namespace zelvar {

void ProcessPendingMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace zelvar
