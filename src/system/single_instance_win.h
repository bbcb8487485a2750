#pragma once
// One copy of Zelvar at a time. Every copy marks itself with a global atom named after
// the application title while it runs. Whether another copy runs is told by its
// application window (the window class Zelvar's application object makes, with the
// title as its caption, in another process), not by the mark alone: a copy that was
// killed leaves its mark behind, and the next start must not take that for a copy.
#include <windows.h>

#include <string>

#include "platform/unique_handle.h"

namespace zelvar {

class SingleInstance {
 public:
  // Adds the mark; the mark goes with the object.
  SingleInstance(const std::wstring& title, const wchar_t* applicationClass);

  // The other copy's application window, or nullptr when no other copy runs.
  HWND OtherCopy() const noexcept { return other_; }
  // Brings the other copy's window forward: restored when it is minimised.
  void BringOtherCopyForward() const;

 private:
  UniqueAtom mark_;
  HWND other_ = nullptr;
};

}  // namespace zelvar
