#include "app/track_notice.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_doubles.h"

namespace zelvar {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs "Show(<title>|<text>)", "Hide", "Start(<ms>)" and "Stop".
class StandInTray final : public NoticeTray {
 public:
  explicit StandInTray(CallLog& log) : log_(log) {}

  void ShowBalloon(const std::wstring& title, const std::wstring& text) override {
    log_.push_back("Show(" + Narrow(title) + "|" + Narrow(text) + ")");
  }
  void HideBalloon() override { log_.push_back("Hide"); }
  void StartTimer(unsigned intervalMs) override { log_.push_back("Start(" + std::to_string(intervalMs) + ")"); }
  void StopTimer() override { log_.push_back("Stop"); }

 private:
  // Copies each wide character into one char, which keeps the plain ASCII names used here readable
  // in the log.
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

  CallLog& log_;
};

const TrackNames kFirst{L"Artist", L"First"};
const TrackNames kSecond{L"Other", L"Second"};

class TrackNoticeTest : public ::testing::Test {
 protected:
  TrackNoticeTest() {
    // These defaults pass every gate, so a test that expects no balloon has to break one of them.
    view.checks[CheckItem::PlayerRunningCheck] = true;
    player.playState = psPlay;
  }

  // The defaults are balloons on and a display time of 10, which is why most expected logs end in
  // "Start(1000)".
  CallLog Change(const std::optional<TrackNames>& track, bool balloonsOn = true, int displayTime = 10) {
    log.clear();
    notice.TrackChanged(balloonsOn, displayTime, track);
    return log;
  }
  CallLog Tick() {
    log.clear();
    notice.TimerTicked();
    return log;
  }

  CallLog log;
  RecordingView view{log};
  RecordingPlayer player{log};
  StandInTray tray{log};
  // Declared last because members are built in declaration order, so the tray, view and player it
  // refers to already exist.
  TrackNotice notice{tray, view, player};
};

// Balloons on, the player shown as running, the player playing: in this order, and the
// player is asked only when the first two hold.
TEST_F(TrackNoticeTest, ShowsTheTrackOnlyWhenAllThreeGatesHold) {
  const struct {
    bool balloonsOn;
    bool shownRunning;
    TPlayState state;
    bool shown;
    int playerAsked;
  } cases[] = {
      {true, true, psPlay, true, 1},    {true, true, psPause, false, 1}, {true, true, psStop, false, 1},
      {true, false, psPlay, false, 0},  {false, true, psPlay, false, 0}, {false, false, psPlay, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balloonsOn << c.shownRunning << c.state);
    // Each case gets a fresh TrackNotice so no balloon is up from an earlier case. A case that
    // shows nothing therefore logs nothing, not a Hide and Stop.
    TrackNotice fresh{tray, view, player};
    view.checks[CheckItem::PlayerRunningCheck] = c.shownRunning;
    player.playState = c.state;
    // The counter is reset so playerAsked counts only this change. A count of 0 with balloons off
    // or the player not shown running proves the play state is never read in those cases.
    player.playStateReads = 0;
    log.clear();
    fresh.TrackChanged(c.balloonsOn, 10, kFirst);
    // The timer is stopped before the balloon is shown and started again afterwards, so a running
    // count never carries over into the new balloon.
    const CallLog shown{"Stop", "Show(Artist|First)", "Start(1000)"};
    EXPECT_EQ(log, c.shown ? shown : CallLog{});
    EXPECT_EQ(player.playStateReads, c.playerAsked);
  }
}

// The timer's interval is the display time × 100 ms; the balloon goes at its second
// tick, so it stays the display time × 200 ms.
TEST_F(TrackNoticeTest, TheBalloonGoesAtTheTimersSecondTick) {
  const struct {
    int displayTime;
    std::string start;
  } cases[] = {{1, "Start(100)"}, {10, "Start(1000)"}, {100, "Start(10000)"}, {0, "Start(100)"}, {500, "Start(10000)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayTime);
    EXPECT_EQ(Change(kFirst, true, c.displayTime), (CallLog{"Stop", "Show(Artist|First)", c.start}));
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_THAT(Tick(), ElementsAre("Hide", "Stop"));
  }
}

TEST_F(TrackNoticeTest, ANewTrackReplacesTheBalloonAndCountsTwoTicksAfresh) {
  Change(kFirst);
  EXPECT_THAT(Tick(), IsEmpty());
  // Replacing a balloon logs no Hide. The empty tick that follows shows that the two-tick count
  // began again at this change.
  EXPECT_THAT(Change(kSecond), ElementsAre("Stop", "Show(Other|Second)", "Start(1000)"));
  EXPECT_THAT(Tick(), IsEmpty());
  EXPECT_THAT(Tick(), ElementsAre("Hide", "Stop"));
}

// The balloon of the track before never stays up over a track it does not name.
TEST_F(TrackNoticeTest, ATrackNothingNamesTakesDownTheBalloonOfTheOneBefore) {
  const struct {
    const char* name;
    std::optional<TrackNames> track;
  } cases[] = {
      {"no names", std::nullopt},
      {"an artist without a title", TrackNames{L"Artist", L""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Change(kFirst);
    // The stopped timer leaves the next ticks with nothing to do. A second such change logs
    // nothing, because no balloon is up to take down.
    EXPECT_THAT(Change(c.track), ElementsAre("Hide", "Stop"));
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_THAT(Tick(), IsEmpty());
    EXPECT_THAT(Change(c.track), IsEmpty()) << "nothing is up";
  }
}

TEST_F(TrackNoticeTest, AChangeTheBalloonIsNotShownForTakesDownTheOneUp) {
  Change(kFirst);
  // Pausing breaks the play-state gate, so the next change only takes down the balloon that is up.
  player.playState = psPause;
  EXPECT_THAT(Change(kSecond), ElementsAre("Hide", "Stop"));
  player.playState = psPlay;
  Change(kFirst);
  EXPECT_THAT(Change(kSecond, false), ElementsAre("Hide", "Stop"));
}

TEST_F(TrackNoticeTest, ATitleWithoutArtistIsShownWithoutBalloonTitle) {
  // An empty artist still shows the balloon, with an empty title, whereas an empty title takes it
  // down.
  EXPECT_THAT(Change(TrackNames{L"", L"Alone"}), ElementsAre("Stop", "Show(|Alone)", "Start(1000)"));
}

// A click on the balloon and the Stop and Play/Pause hotkeys take it down at once; the
// timer's later ticks find nothing to do.
TEST_F(TrackNoticeTest, TakingDownEndsTheBalloonAndItsTimer) {
  Change(kFirst);
  // One tick is counted before the take-down. The empty tick after the next change then proves the
  // count was reset rather than carried over.
  Tick();
  log.clear();
  notice.TakeDown();
  EXPECT_THAT(log, ElementsAre("Hide", "Stop"));
  EXPECT_THAT(Tick(), IsEmpty());
  EXPECT_THAT(Change(kSecond), ElementsAre("Stop", "Show(Other|Second)", "Start(1000)"));
  EXPECT_THAT(Tick(), IsEmpty()) << "the count starts afresh after a take-down";
}

TEST_F(TrackNoticeTest, WithBalloonsOffNothingIsEverShownOrTimed) {
  for (int i = 0; i < 3; ++i) {
    // The two tracks alternate so that each call is a real change of track.
    EXPECT_THAT(Change(i % 2 ? kFirst : kSecond, false), IsEmpty());
    EXPECT_THAT(Tick(), IsEmpty());
  }
}

}  // namespace
}  // namespace zelvar
