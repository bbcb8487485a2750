#pragma once
// The owner of one system-wide hotkey registration: registered when made, given back
// when its owner goes, moved but never copied, like every other handle owner.
#include <windows.h>

#include <utility>

namespace zelvar {

class UniqueHotkeyRegistration {
 public:
  UniqueHotkeyRegistration() noexcept = default;
  // Empty when the system refuses (the combination is taken, or the id is in use).
  UniqueHotkeyRegistration(HWND window, int id, UINT modifiers, UINT virtualKey) noexcept {
    if (::RegisterHotKey(window, id, modifiers, virtualKey)) {
      window_ = window;
      id_ = id;
    }
  }
  UniqueHotkeyRegistration(const UniqueHotkeyRegistration&) = delete;
  UniqueHotkeyRegistration& operator=(const UniqueHotkeyRegistration&) = delete;
  UniqueHotkeyRegistration(UniqueHotkeyRegistration&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), id_(std::exchange(other.id_, 0)) {}
  UniqueHotkeyRegistration& operator=(UniqueHotkeyRegistration&& other) noexcept {
    if (this != &other) {
      Release();
      window_ = std::exchange(other.window_, nullptr);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~UniqueHotkeyRegistration() { Release(); }

  explicit operator bool() const noexcept { return window_ != nullptr; }

  // Whether the system accepted the unregistration; the owner is empty afterwards.
  bool Release() noexcept {
    if (!window_) return false;
    const bool released = ::UnregisterHotKey(std::exchange(window_, nullptr), std::exchange(id_, 0)) != FALSE;
    return released;
  }

 private:
  HWND window_ = nullptr;
  int id_ = 0;
};

}  // namespace zelvar
