// The main window's track notices: the balloon that announces each new track, taken
// down by its timer, a click on it and the Stop and Play/Pause hotkeys, and the tray
// icon's tip that names the track that plays; and the warning, once, that Windows keeps
// Zelvar from the player.
#include "app/main_window_win.h"
#include "app/track_tip.h"
#include "platform/application.h"

namespace zelvar {

void MainWindow::SetUpTrackNotices() {
  balloonTimer_.SetOnTimer([this](WindowTimer&) { trackNotice_.TimerTicked(); });
  trayIcon_.OnBalloonHintClick = [this](Component&) { trackNotice_.TakeDown(); };
  player_.OnTrackChange = [this](Component&) {
    AnnounceTrack();
    ShowTrackTip();
  };
  player_.OnRefused = [this](Component&) {
    constexpr std::uint8_t kSeconds = 10;
    trayIcon_.ShowBalloon(Application::Instance().Title(), texts_.Text(kPlayerRefusesMessage), biWarning, kSeconds);
  };
}

void MainWindow::AnnounceTrack() {
  trackNotice_.TrackChanged(logic_.CurrentSettings().BalloonHints, BalloonTime(), player_.CurrentTrackNames());
}

void MainWindow::HideBalloon() { trackNotice_.TakeDown(); }

// The player's current track while it runs, paused or stopped included: what the user
// asks about is the track the player holds. Asking the player how it plays every second
// would cost a request a second for a tip.
void MainWindow::ShowTrackTip() {
  std::optional<TrackNames> current;
  if (Checked(CheckItem::PlayerRunningCheck)) current = player_.CurrentTrackNames();
  const std::wstring tip = TrackTip(current, TrayIcon::kTipLimit);
  if (tip != trayIcon_.Hint()) trayIcon_.SetHint(tip);
}

}  // namespace zelvar
