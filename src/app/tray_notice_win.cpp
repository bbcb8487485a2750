#include "app/tray_notice_win.h"

namespace zelvar {
namespace {

// The system's own time-out; the timer takes the balloon down before it unless the
// display time asks for more.
constexpr std::uint8_t kBalloonSeconds = 10;

}  // namespace

void TrayNoticeBalloon::ShowBalloon(const std::wstring& title, const std::wstring& text) {
  icon_.ShowBalloon(title, text, biInfo, kBalloonSeconds);
}

void TrayNoticeBalloon::HideBalloon() { icon_.HideBalloon(); }

void TrayNoticeBalloon::StartTimer(unsigned intervalMs) {
  timer_.SetInterval(intervalMs);
  timer_.Start();
}

void TrayNoticeBalloon::StopTimer() { timer_.SetEnabled(false); }

}  // namespace zelvar
