// The demo player's clock: how the position runs and what happens at a track's end.
#include "demoplayer/player_model.h"

#include <gtest/gtest.h>

namespace zelvar::demoplayer {
namespace {

// Three tracks of 10, 20 and 30 seconds.
PlayerModel ThreeTracks() {
  // Track 0 ends at 10000 ms, track 1 at 20000 ms and track 2 at 30000 ms of its own clock, and
  // the tests below rely on those bounds.
  return PlayerModel({{"a.mp3", "A", 10}, {"b.mp3", "B", 20}, {"c.mp3", "C", 30}});
}

TEST(PlayerModelClock, PositionRunsWhilePlayingOnlyAndStopsAtTheEnd) {
  PlayerModel model = ThreeTracks();
  // Before any Play the position is -1, the same value Stop gives at the end of this test.
  EXPECT_EQ(model.Position(0), -1);
  model.Play(1000);
  EXPECT_EQ(model.Position(1000), 0);
  // Play at 1000 starts from 0, so at 3500 the position is 3500 - 1000 = 2500.
  EXPECT_EQ(model.Position(3500), 2500);
  model.Pause(3500);
  EXPECT_EQ(model.Position(9000), 2500);
  // A Pause while paused starts the clock again from 9000, so at 9100 the position is 2500 + 100 =
  // 2600.
  model.Pause(9000);
  EXPECT_EQ(model.Position(9100), 2600);
  EXPECT_EQ(model.Position(60000), 10000);  // not past the end of the 10 s track
  model.Stop();
  EXPECT_EQ(model.Position(60000), -1);
}

TEST(PlayerModelClock, SeekAndJumpStayWithinTheTrack) {
  PlayerModel model = ThreeTracks();
  EXPECT_EQ(model.JumpTo(1000, 0), -1);  // stopped
  model.Seek(5000, 0);
  EXPECT_EQ(model.Position(0), -1);

  model.Play(0);
  // A target before the start is held at 0.
  model.Seek(-5000, 1000);
  EXPECT_EQ(model.Position(1000), 0);
  model.Seek(5000, 1000);
  EXPECT_EQ(model.Position(1000), 5000);
  // JumpTo takes the target and the current time: 7000 set at 2000 reads 7500 at 2500, and the
  // call answers 0 here.
  EXPECT_EQ(model.JumpTo(7000, 2000), 0);
  EXPECT_EQ(model.Position(2500), 7500);
  // 12000 is past the 10 s track, so the position is held at 10000, and the call answers 1 instead
  // of 0.
  EXPECT_EQ(model.JumpTo(12000, 3000), 1);
  EXPECT_EQ(model.Position(3000), 10000);
}

TEST(PlayerModelClock, AtATracksEndTheNextPlaysAndAfterTheLastThePlayerStops) {
  PlayerModel model = ThreeTracks();
  model.Play(0);
  // At 9999 track 0 has 1 ms left; at exactly 10000 it has ended, so entry 1 starts from 0 and
  // keeps playing.
  model.Advance(9999);
  EXPECT_EQ(model.Entry(), 0);
  model.Advance(10000);
  EXPECT_EQ(model.Entry(), 1);
  EXPECT_EQ(model.Position(10000), 0);
  EXPECT_EQ(model.State(), PlayState::kPlaying);

  // The 30 s last entry started at 20000 ends at 50000, and without repeat the player stops but
  // stays on entry 2.
  model.PlayEntry(2, 20000);
  model.Advance(50000);
  EXPECT_EQ(model.State(), PlayState::kStopped);
  EXPECT_EQ(model.Entry(), 2);
}

TEST(PlayerModelClock, RepeatStartsTheListAgain) {
  PlayerModel model = ThreeTracks();
  model.ToggleRepeat();
  model.PlayEntry(2, 0);
  // With repeat on, the end of the last entry at 30000 leads back to entry 0.
  model.Advance(30000);
  EXPECT_EQ(model.Entry(), 0);
  EXPECT_EQ(model.State(), PlayState::kPlaying);
}

TEST(PlayerModelClock, PausedTracksDoNotEnd) {
  PlayerModel model = ThreeTracks();
  model.Play(0);
  model.Pause(9000);
  // A paused position does not run, so even 60 s later the track has not reached its end.
  model.Advance(60000);
  EXPECT_EQ(model.Entry(), 0);
  EXPECT_EQ(model.State(), PlayState::kPaused);
}

TEST(PlayerModelShuffle, EveryStepGoesToAnotherEntry) {
  PlayerModel model = ThreeTracks();
  model.SetShuffle(true);
  model.Play(0);
  Milliseconds now = 0;
  // Even steps call Next, odd steps move 60 s on, past the end of every track, so Advance ends the
  // current one; either way shuffle must land on another entry and keep playing.
  for (int step = 0; step < 50; ++step) {
    const int before = model.Entry();
    if (step % 2 == 0) {
      model.Next(now);
    } else {
      now += 60000;
      model.Advance(now);
    }
    EXPECT_NE(model.Entry(), before);
    EXPECT_EQ(model.State(), PlayState::kPlaying);
  }
}

}  // namespace
}  // namespace zelvar::demoplayer
