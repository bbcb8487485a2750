/*
 * Timers that share one message-only window. Each TSimpleTimer takes an id from the shared handler
 * and sets a window timer on the handler's window under that id. The handler turns each WM_TIMER
 * back into that timer's Tick by looking the id up in its map. enabled_ records whether the timer
 * is meant to run, apart from whether a window timer is set, so a later change can resume it.
 */
#include "tray/simple_timer.h"

#include "platform/component.h"
#include "platform/shared_instance.h"

namespace zelvar {
namespace {

constexpr WindowClass kTimerWindowClass{L"ZelvarSimpleTimer"};

}  // namespace

TSimpleTimerHandler::TSimpleTimerHandler() {
  WindowPlacement placement;
  placement.parent = HWND_MESSAGE;
  Create(kTimerWindowClass, L"", placement);
}

HWND TSimpleTimerHandler::SharedWindow() {
  const auto handler = SharedInstance<TSimpleTimerHandler>::Current();
  return handler ? handler->Handle() : nullptr;
}

// Ids only grow and are never handed out twice, so a late tick for an erased id cannot reach a
// newer timer.
UINT_PTR TSimpleTimerHandler::Register(TSimpleTimer& timer) {
  const UINT_PTR id = nextId_++;
  timers_[id] = &timer;
  return id;
}

void TSimpleTimerHandler::Unregister(UINT_PTR id) { timers_.erase(id); }

LRESULT TSimpleTimerHandler::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefaultHandling(message, wParam, lParam);
  // A tick of a timer that is already gone finds nothing and is dropped.
  const auto found = timers_.find(wParam);
  if (found != timers_.end()) found->second->Tick();
  return 0;
}

TSimpleTimer::TSimpleTimer(unsigned interval, TimerEvent onTimer)
    : handler_(SharedInstance<TSimpleTimerHandler>::Acquire()),
      id_(handler_->Register(*this)),
      interval_(interval),
      onTimer_(std::move(onTimer)) {}

TSimpleTimer::~TSimpleTimer() {
  KillWindowTimer();
  handler_->Unregister(id_);
}

bool TSimpleTimer::Start() {
  // A zero interval sets no window timer and leaves enabled_ as it was.
  if (interval_ == 0) return false;
  KillWindowTimer();
  enabled_ = ::SetTimer(handler_->Handle(), id_, interval_, nullptr) != 0;
  return enabled_;
}

void TSimpleTimer::Stop(bool disable) {
  if (disable) enabled_ = false;
  KillWindowTimer();
}

void TSimpleTimer::SetEnabled(bool enabled) {
  if (enabled) {
    Start();
  } else {
    Stop(true);
  }
}

void TSimpleTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  // On a disabled timer only the stored value changes, and the next Start uses it. At 0 the timer
  // stays enabled but silent, and a later nonzero interval restarts it.
  if (!enabled_) return;
  if (interval_ == 0) {
    KillWindowTimer();
  } else {
    Start();
  }
}

void TSimpleTimer::SetOnTimer(TimerEvent onTimer) {
  // True only when going from no handler to a handler; swapping one handler for another leaves a
  // running timer alone.
  const bool resumes = onTimer && !onTimer_;
  onTimer_ = std::move(onTimer);
  if (!enabled_) return;
  if (!onTimer_) {
    KillWindowTimer();
  } else if (resumes) {
    Start();
  }
}

void TSimpleTimer::Tick() {
  // An auto-disabling timer stops before its handler runs, so the handler may start it again.
  if (autoDisable_) Stop(true);
  Raise(onTimer_, *this);
}

void TSimpleTimer::KillWindowTimer() {
  if (handler_->Exists()) ::KillTimer(handler_->Handle(), id_);
}

}  // namespace zelvar
