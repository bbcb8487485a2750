/*
 * Checks TSimpleTimer against the thread's message loop: live timers share one hidden window that
 * the first creates and the last destroys, each tick reaches the timer it belongs to, and an
 * enabled timer can be held by a zero interval or an empty handler without losing Enabled. Ticks
 * come only while PumpFor or PumpUntil handle messages.
 */
#include "tray/simple_timer.h"

#include <memory>

#include <gtest/gtest.h>

#include "tray_test_support.h"

namespace zelvar {
namespace {

using test::PumpFor;
using test::PumpUntil;

TEST(SimpleTimer, StartWithIntervalZeroAnswersFalse) {
  TSimpleTimer timer(0);
  EXPECT_FALSE(timer.Start());
  EXPECT_FALSE(timer.Enabled());
  // Enabling is refused while the interval is 0, unlike a timer that is already enabled when its
  // interval drops to 0, which the last test holds.
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Enabled());
}

TEST(SimpleTimer, AllTimersShareOneWindowMadeWithTheFirstAndDestroyedWithTheLast) {
  // This needs every timer of earlier tests to be destroyed by now.
  ASSERT_EQ(TSimpleTimerHandler::SharedWindow(), nullptr);
  auto first = std::make_unique<TSimpleTimer>();
  const HWND window = TSimpleTimerHandler::SharedWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsWindow(window));
  auto second = std::make_unique<TSimpleTimer>(50);
  EXPECT_EQ(TSimpleTimerHandler::SharedWindow(), window);
  // The second timer still uses the window, so it outlives the first timer; only destroying the
  // last timer destroys it.
  first.reset();
  EXPECT_EQ(TSimpleTimerHandler::SharedWindow(), window);
  EXPECT_TRUE(::IsWindow(window));
  second.reset();
  EXPECT_EQ(TSimpleTimerHandler::SharedWindow(), nullptr);
  EXPECT_FALSE(::IsWindow(window));
}

TEST(SimpleTimer, EachTickReachesTheTimerItsIdNames) {
  int fastTicks = 0, slowTicks = 0;
  TSimpleTimer fast(10, [&](TSimpleTimer&) { ++fastTicks; });
  TSimpleTimer slow(60000, [&](TSimpleTimer&) { ++slowTicks; });
  ASSERT_TRUE(fast.Start());
  ASSERT_TRUE(slow.Start());
  EXPECT_TRUE(PumpUntil([&] { return fastTicks >= 3; }));
  // The 60 s timer gets none of the fast timer's ticks, so the ticks are routed by timer id.
  EXPECT_EQ(slowTicks, 0);
}

TEST(SimpleTimer, IntervalChangeWhileRunningRestartsWithTheNewInterval) {
  int ticks = 0;
  TSimpleTimer timer(60000, [&](TSimpleTimer&) { ++ticks; });
  timer.SetEnabled(true);
  // With the old 60000 ms no tick could come within the wait, so two ticks show it restarted with
  // 10 ms.
  timer.SetInterval(10);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
}

TEST(SimpleTimer, AutoDisableStopsTheTimerBeforeTheTick) {
  int ticks = 0;
  bool enabledDuringTick = true;
  TSimpleTimer timer(10, [&](TSimpleTimer& sender) {
    ++ticks;
    // Read inside the callback, to show the timer is off before the handler runs.
    enabledDuringTick = sender.Enabled();
  });
  timer.SetAutoDisable(true);
  ASSERT_TRUE(timer.Start());
  ASSERT_TRUE(PumpUntil([&] { return ticks > 0; }));
  // 150 ms spans many 10 ms periods, yet the count must stay at one.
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
    void (*hold)(TSimpleTimer&);
    void (*resume)(TSimpleTimer&, TSimpleTimer::TimerEvent);
  };
  const Case cases[] = {
      {"interval 0", [](TSimpleTimer& t) { t.SetInterval(0); },
       [](TSimpleTimer& t, TSimpleTimer::TimerEvent) { t.SetInterval(10); }},
      {"handler cleared", [](TSimpleTimer& t) { t.SetOnTimer({}); },
       [](TSimpleTimer& t, TSimpleTimer::TimerEvent e) { t.SetOnTimer(std::move(e)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ticks = 0;
    // The same handler is handed back on resume, so both phases count on one counter.
    const TSimpleTimer::TimerEvent count = [&](TSimpleTimer&) { ++ticks; };
    TSimpleTimer timer(10, count);
    ASSERT_TRUE(timer.Start());
    c.hold(timer);
    EXPECT_TRUE(timer.Enabled());
    // 100 ms is ten periods of 10 ms, and none may tick while held.
    PumpFor(100);
    EXPECT_EQ(ticks, 0);
    c.resume(timer, count);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
  }
}

}  // namespace
}  // namespace zelvar
