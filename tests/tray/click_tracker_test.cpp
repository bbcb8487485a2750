#include "tray/click_tracker.h"

#include <string>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

struct Case {
  const char* name;
  bool deferred;       // a double-click handler makes clicks wait
  std::string events;  // D down, U up, X double click, W the wait is over
  std::string clicks;  // the events at which a click is raised
};

// Drives the tracker as the tray icon does: with deferral the wait starts at each press.
std::string ClicksOf(const Case& c) {
  ClickTracker tracker;
  bool waiting = false;
  std::string clicks;
  for (const char event : c.events) {
    bool click = false;
    switch (event) {
      case 'D':
        waiting = c.deferred;
        tracker.ButtonDown();
        break;
      case 'U':
        click = tracker.ButtonUp(waiting);
        break;
      case 'X':
        tracker.DoubleClick();
        break;
      case 'W':
        waiting = false;
        click = tracker.WaitOver();
        break;
    }
    if (click) clicks += event;
  }
  return clicks;
}

TEST(ClickTracker, RaisesEachClickOnceAndAtTheRightMoment) {
  const Case cases[] = {
      {"click at once as the button comes up", false, "DU", "U"},
      {"double click without handler: one click, from the first press", false, "DUXU", "U"},
      {"release without a press is no click", false, "U", ""},
      {"deferred click waits for the double-click time", true, "DU", ""},
      {"deferred click comes when the wait is over", true, "DUW", "W"},
      {"double click cancels the deferred click", true, "DUXUW", ""},
      {"two slow clicks are two clicks", true, "DUWDUW", "WW"},
      {"a press still held when its wait ends is no click", true, "DUWDW", "W"},
      {"the click after a double click counts again", true, "DUXUWDUW", "W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClicksOf(c), c.clicks);
  }
}

}  // namespace
}  // namespace zelvar
