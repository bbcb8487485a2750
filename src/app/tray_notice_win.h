#pragma once
// The track notice's balloon at the program's tray icon, taken down by a window timer.
#include "app/track_notice.h"
#include "platform/window_timer.h"
#include "tray/tray_icon.h"

namespace zelvar {

class TrayNoticeBalloon final : public NoticeTray {
 public:
  // Both must outlive the balloon.
  TrayNoticeBalloon(TrayIcon& icon, WindowTimer& timer) : icon_(icon), timer_(timer) {}

  void ShowBalloon(const std::wstring& title, const std::wstring& text) override;
  void HideBalloon() override;
  void StartTimer(unsigned intervalMs) override;
  void StopTimer() override;

 private:
  TrayIcon& icon_;
  WindowTimer& timer_;
};

}  // namespace zelvar
