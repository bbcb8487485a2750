#pragma once
// Message boxes that code under test shows on this thread, answered as a user would:
// each is recorded with its text and closed with a button of the test's choosing, so a
// test can check what was told, in which order, without a modal loop that waits forever.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar::test_support {

class MessageBoxWatcher {
 public:
  // `answer` is the button every box is closed with (IDOK, IDCANCEL).
  explicit MessageBoxWatcher(int answer = IDOK);
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // The texts of the boxes shown so far, in order.
  const std::vector<std::wstring>& Texts() const noexcept { return texts_; }
  void Clear() { texts_.clear(); }

 private:
  static LRESULT CALLBACK OnCbtEvent(int code, WPARAM wParam, LPARAM lParam);

  int answer_;
  std::vector<std::wstring> texts_;
  UniqueHook hook_;
};

}  // namespace zelvar::test_support
