// The caption of the demo player's window, as the real player shows it.
#include "demoplayer/window_title.h"

#include <gtest/gtest.h>

namespace zelvar::demoplayer {
namespace {

TEST(WindowTitle, NamesTheCurrentEntryAndHowItPlays) {
  PlayerModel model({{"a.mp3", "Demo Band - Morning Blues", 10}, {"b.mp3", "02 No Tag", 20}});
  EXPECT_EQ(WindowTitle(model), "1. Demo Band - Morning Blues - Winamp [Stopped]");
  model.PlayEntry(1, 0);
  EXPECT_EQ(WindowTitle(model), "2. 02 No Tag - Winamp");
  model.Pause(100);
  EXPECT_EQ(WindowTitle(model), "2. 02 No Tag - Winamp [Paused]");
  model.Clear();
  EXPECT_EQ(WindowTitle(model), "Winamp demo player");
}

}  // namespace
}  // namespace zelvar::demoplayer
