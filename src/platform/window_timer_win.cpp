/*
 * Timers share one message-only window: each WindowTimer holds a shared reference to it, registers
 * itself for a fresh id, and arms a system timer under that id on the window's handle. WM_TIMER
 * carries that id in wParam, which the window maps back to the timer object to run its Tick.
 * enabled_ records what the caller asked for, while the system timer may be killed without
 * clearing it, so an interval of 0 or a missing handler holds a timer that a later setter can
 * resume.
 */
#include "platform/window_timer.h"

#include "platform/component.h"
#include "platform/shared_instance.h"

namespace zelvar {
namespace {

constexpr WindowClass kTimerWindowClass{L"ZelvarSimpleTimer"};

}  // namespace

TimerWindow::TimerWindow() {
  WindowPlacement placement;
  // HWND_MESSAGE makes a message-only window: it receives WM_TIMER but is never shown.
  placement.parent = HWND_MESSAGE;
  Create(kTimerWindowClass, L"", placement);
}

HWND TimerWindow::SharedWindow() {
  const auto handler = SharedInstance<TimerWindow>::Current();
  return handler ? handler->Handle() : nullptr;
}

UINT_PTR TimerWindow::Register(WindowTimer& timer) {
  // Ids count up from 1, so a destroyed timer's id is not handed to a new one and its late ticks
  // match nothing.
  const UINT_PTR id = nextId_++;
  timers_[id] = &timer;
  return id;
}

void TimerWindow::Unregister(UINT_PTR id) { timers_.erase(id); }

LRESULT TimerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefaultHandling(message, wParam, lParam);
  // A tick of a timer that is already gone finds nothing and is dropped.
  const auto found = timers_.find(wParam);
  if (found != timers_.end()) found->second->Tick();
  return 0;
}

WindowTimer::WindowTimer(unsigned interval, TimerEvent onTimer)
    : handler_(SharedInstance<TimerWindow>::Acquire()),
      id_(handler_->Register(*this)),
      interval_(interval),
      onTimer_(std::move(onTimer)) {}

WindowTimer::~WindowTimer() {
  KillWindowTimer();
  handler_->Unregister(id_);
}

bool WindowTimer::Start() {
  if (interval_ == 0) return false;
  KillWindowTimer();
  enabled_ = ::SetTimer(handler_->Handle(), id_, interval_, nullptr) != 0;
  return enabled_;
}

void WindowTimer::Stop(bool disable) {
  if (disable) enabled_ = false;
  KillWindowTimer();
}

void WindowTimer::SetEnabled(bool enabled) {
  if (enabled) {
    Start();
  } else {
    Stop(true);
  }
}

void WindowTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  if (!enabled_) return;
  if (interval_ == 0) {
    KillWindowTimer();
  } else {
    Start();
  }
}

void WindowTimer::SetOnTimer(TimerEvent onTimer) {
  const bool resumes = onTimer && !onTimer_;
  onTimer_ = std::move(onTimer);
  if (!enabled_) return;
  if (!onTimer_) {
    KillWindowTimer();
  } else if (resumes) {
    Start();
  }
}

void WindowTimer::Tick() {
  if (autoDisable_) Stop(true);
  Raise(onTimer_, *this);
}

void WindowTimer::KillWindowTimer() {
  if (handler_->Exists()) ::KillTimer(handler_->Handle(), id_);
}

}  // namespace zelvar
