/*
 * Tests WindowTimer, whose ticks come through a window that TimerWindow shares among all live
 * timers. Ticks are delivered only while the thread's messages are pumped, so every wait goes
 * through PumpUntil or PumpFor. The cases cover refusing interval zero, the shared window's
 * lifetime, routing of ticks to the right timer, interval changes while running, auto-disable, and
 * pausing a timer without disabling it.
 */
#include "platform/window_timer.h"

#include <memory>

#include <gtest/gtest.h>

#include "tray/tray_test_support.h"

namespace zelvar {
namespace {

using test::PumpFor;
using test::PumpUntil;

TEST(SimpleTimer, StartWithIntervalZeroAnswersFalse) {
  // With interval 0, both Start and SetEnabled(true) leave the timer off.
  WindowTimer timer(0);
  EXPECT_FALSE(timer.Start());
  EXPECT_FALSE(timer.Enabled());
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Enabled());
}

TEST(SimpleTimer, AllTimersShareOneWindowMadeWithTheFirstAndDestroyedWithTheLast) {
  // This assertion holds only if no earlier timer is still alive, because the window exists
  // exactly while at least one timer does.
  ASSERT_EQ(TimerWindow::SharedWindow(), nullptr);
  auto first = std::make_unique<WindowTimer>();
  const HWND window = TimerWindow::SharedWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsWindow(window));
  auto second = std::make_unique<WindowTimer>(50);
  EXPECT_EQ(TimerWindow::SharedWindow(), window);
  // The second timer still uses the window, so destroying the first must leave it in place.
  first.reset();
  EXPECT_EQ(TimerWindow::SharedWindow(), window);
  EXPECT_TRUE(::IsWindow(window));
  second.reset();
  EXPECT_EQ(TimerWindow::SharedWindow(), nullptr);
  EXPECT_FALSE(::IsWindow(window));
}

TEST(SimpleTimer, EachTickReachesTheTimerItsIdNames) {
  int fastTicks = 0, slowTicks = 0;
  WindowTimer fast(10, [&](WindowTimer&) { ++fastTicks; });
  // A minute-long interval cannot elapse during the wait, so any count for this timer would be a
  // tick meant for the fast timer.
  WindowTimer slow(60000, [&](WindowTimer&) { ++slowTicks; });
  ASSERT_TRUE(fast.Start());
  ASSERT_TRUE(slow.Start());
  EXPECT_TRUE(PumpUntil([&] { return fastTicks >= 3; }));
  EXPECT_EQ(slowTicks, 0);
}

TEST(SimpleTimer, IntervalChangeWhileRunningRestartsWithTheNewInterval) {
  int ticks = 0;
  WindowTimer timer(60000, [&](WindowTimer&) { ++ticks; });
  timer.SetEnabled(true);
  // Two ticks at 10 ms show that the running timer took the new interval instead of keeping 60000.
  timer.SetInterval(10);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
}

TEST(SimpleTimer, AutoDisableStopsTheTimerBeforeTheTick) {
  int ticks = 0;
  bool enabledDuringTick = true;
  WindowTimer timer(10, [&](WindowTimer& sender) {
    ++ticks;
    // The handler records Enabled as it stands during the tick; with auto-disable it is already
    // false.
    enabledDuringTick = sender.Enabled();
  });
  timer.SetAutoDisable(true);
  ASSERT_TRUE(timer.Start());
  ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));
  // At a 10 ms interval, 150 more milliseconds would allow many further ticks, so a count of
  // exactly 1 shows the timer stopped.
  PumpFor(150);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(enabledDuringTick);
  EXPECT_FALSE(timer.Enabled());
}

// An enabled timer can be held without being disabled, and goes on when what it lacked
// comes back.
TEST(SimpleTimer, HoldsWhileIntervalOrHandlerIsMissingAndResumesAfter) {
  struct Case {
    const char* name;
    void (*hold)(WindowTimer&);
    // The resume function receives the counting handler, so the "handler cleared" case can put it
    // back.
    void (*resume)(WindowTimer&, WindowTimer::TimerEvent);
  };
  const Case cases[] = {
      {"interval 0", [](WindowTimer& t) { t.SetInterval(0); },
       [](WindowTimer& t, WindowTimer::TimerEvent) { t.SetInterval(10); }},
      {"handler cleared", [](WindowTimer& t) { t.SetOnTimer({}); },
       [](WindowTimer& t, WindowTimer::TimerEvent e) { t.SetOnTimer(std::move(e)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ticks = 0;
    const WindowTimer::TimerEvent count = [&](WindowTimer&) { ++ticks; };
    WindowTimer timer(10, count);
    ASSERT_TRUE(timer.Start());
    c.hold(timer);
    EXPECT_TRUE(timer.Enabled());
    PumpFor(100);
    // At 10 ms, 100 ms would have given several ticks if the timer had kept running.
    EXPECT_EQ(ticks, 0);
    c.resume(timer, count);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
  }
}

}  // namespace
}  // namespace zelvar
