#pragma once
// One round of what a user does with Zelvar, through the system as the user does it:
// hotkeys that change the track and the volume, the MiniMode panel shown and put away,
// the main window opened from the tray icon with the other language chosen in its
// language box and put away again, and the About window chosen from the tray menu and
// closed. Every step waits, within a generous bound, for Zelvar to have done it; a step
// that did not come about is counted and the round goes on from a known state.
#include <cstddef>
#include <map>
#include <string>

#include "zelvar_program_win.h"

namespace zelvar::soak {

class UserRound {
 public:
  explicit UserRound(const test::ZelvarProgram& zelvar) : zelvar_(zelvar) {}

  void Run();
  // How many times each step did not come about, by its name.
  const std::map<std::string, std::size_t>& Misses() const noexcept { return misses_; }

 private:
  void ChangeTrackAndVolume();
  void ToggleMiniModePanel();
  void SwitchLanguageInMainWindow();
  void OpenAndCloseAbout();

  // Counts a miss when the condition does not hold within the bound.
  template <typename Condition>
  bool Await(const char* step, Condition condition);
  bool Shown(const wchar_t* windowClass) const;
  void PostTrayIcon(UINT mouseMessage) const;
  void LeaveMenus() const;

  const test::ZelvarProgram& zelvar_;
  std::map<std::string, std::size_t> misses_;
};

}  // namespace zelvar::soak
