#pragma once
// Window timers without a window of their own: every simple timer ticks on one hidden
// window, made with the first timer and destroyed with the last, and each timer's id
// leads back to its object.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/window.h"

namespace zelvar {

class WindowTimer;

class TimerWindow final : public Window {
 public:
  TimerWindow();

  // The shared window, or none while no timer exists.
  static HWND SharedWindow();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class WindowTimer;
  UINT_PTR Register(WindowTimer& timer);
  void Unregister(UINT_PTR id);

  std::map<UINT_PTR, WindowTimer*> timers_;
  UINT_PTR nextId_ = 1;
};

class WindowTimer {
 public:
  using TimerEvent = std::function<void(WindowTimer& sender)>;

  explicit WindowTimer(unsigned interval = 1000, TimerEvent onTimer = {});
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;
  ~WindowTimer();

  // Starts anew with the current interval; false with an interval of 0 or when the
  // system has no timer left.
  bool Start();
  void Stop(bool disable);

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const noexcept { return interval_; }
  // A running timer goes on with the new interval; 0 holds it until another comes.
  void SetInterval(unsigned interval);
  // Whether the timer stops itself before each tick reaches its handler.
  bool AutoDisable() const noexcept { return autoDisable_; }
  void SetAutoDisable(bool autoDisable) noexcept { autoDisable_ = autoDisable; }
  // Without a handler an enabled timer holds; a handler given again resumes it.
  void SetOnTimer(TimerEvent onTimer);

 private:
  friend class TimerWindow;
  void Tick();
  void KillWindowTimer();

  std::shared_ptr<TimerWindow> handler_;
  UINT_PTR id_;
  unsigned interval_;
  TimerEvent onTimer_;
  bool enabled_ = false;
  bool autoDisable_ = false;
};

}  // namespace zelvar
