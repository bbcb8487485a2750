#include "app/track_notice.h"

#include <algorithm>

#include "app/settings.h"

namespace zelvar {
namespace {

constexpr unsigned kTickPerUnitMs = 100;

}  // namespace

TrackNotice::TrackNotice(NoticeTray& tray, const MainWindowView& view, const PlayerCommands& player)
    : tray_(tray), view_(view), player_(player) {}

bool TrackNotice::Announces(bool balloonsOn) const {
  return balloonsOn && view_.Checked(CheckItem::PlayerRunningCheck) && player_.PlayState() == psPlay;
}

void TrackNotice::TrackChanged(bool balloonsOn, int displayTime, const std::optional<TrackNames>& track) {
  // The system shows no balloon without a text, so a track without a title has none.
  if (!Announces(balloonsOn) || !track || track->title.empty()) {
    if (up_) TakeDown();
    return;
  }
  tray_.StopTimer();
  tickSeen_ = false;
  tray_.ShowBalloon(track->artist, track->title);
  up_ = true;
  const int units = std::clamp(displayTime, kBalloonHintsTimerMin, kBalloonHintsTimerMax);
  tray_.StartTimer(static_cast<unsigned>(units) * kTickPerUnitMs);
}

// A tick already queued when the timer stopped finds nothing up.
void TrackNotice::TimerTicked() {
  if (!up_) return;
  if (!tickSeen_) {
    tickSeen_ = true;
    return;
  }
  TakeDown();
}

void TrackNotice::TakeDown() {
  tray_.HideBalloon();
  tray_.StopTimer();
  up_ = false;
  tickSeen_ = false;
}

}  // namespace zelvar
