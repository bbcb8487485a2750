#include "user_round_win.h"

#include <iterator>
#include <string_view>

#include "support/desktop_input_win.h"
#include "support/message_pump_win.h"

namespace zelvar::soak {
namespace {

using test_support::PressKeys;
using test_support::PumpFor;
using test_support::PumpUntil;

// Long enough for a machine that other builds keep busy.
constexpr DWORD kStepMilliseconds = 15000;
// The default hotkeys of a package's "HotKeys.dat".
constexpr WORD kNextTrack = VK_F11;
constexpr WORD kVolumeUp = 'D';
constexpr WORD kVolumeDown = 'F';
constexpr WORD kShowMiniMode = 'A';
// The tray menu's items as the keyboard steps through them: "MainMenu", "MiniMode",
// "WinAmp started", "About", "Exit".
constexpr std::size_t kTrayAbout = 3;
// The message Zelvar asks the shell to send for its tray icon.
constexpr UINT kTrayCallbackMessage = WM_USER + 1024;

BOOL CALLBACK FindLanguageBox(HWND window, LPARAM found) {
  wchar_t className[32] = {};
  ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
  if (std::wstring_view(className) != L"ComboBox") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

void UserRound::Run() {
  ChangeTrackAndVolume();
  ToggleMiniModePanel();
  SwitchLanguageInMainWindow();
  OpenAndCloseAbout();
}

template <typename Condition>
bool UserRound::Await(const char* step, Condition condition) {
  if (PumpUntil(condition, kStepMilliseconds)) return true;
  ++misses_[step];
  return false;
}

bool UserRound::Shown(const wchar_t* windowClass) const {
  return ::IsWindowVisible(zelvar_.Window(windowClass)) != FALSE;
}

void UserRound::PostTrayIcon(UINT mouseMessage) const {
  ::PostMessageW(zelvar_.TrayIconWindow(), kTrayCallbackMessage, test::ZelvarProgram::kTrayIconId, mouseMessage);
}

void UserRound::LeaveMenus() const {
  for (int attempt = 0; attempt < 3 && zelvar_.InMenuMode(); ++attempt) {
    PressKeys({VK_ESCAPE});
    PumpUntil([this] { return !zelvar_.InMenuMode(); }, 1000);
  }
}

void UserRound::ChangeTrackAndVolume() {
  // Each new track brings a balloon and a new tray tip.
  PressKeys({kNextTrack});
  PressKeys({VK_MENU, kVolumeUp});
  PressKeys({VK_MENU, kVolumeDown});
  if (!zelvar_.WaitUntilIdle(kStepMilliseconds)) ++misses_["hotkeys handled"];
}

void UserRound::ToggleMiniModePanel() {
  for (const bool shown : {true, false}) {
    if (Shown(L"ZelvarMiniMode") == shown) continue;
    PressKeys({VK_MENU, kShowMiniMode});
    Await(shown ? "MiniMode panel shown" : "MiniMode panel put away",
          [this, shown] { return Shown(L"ZelvarMiniMode") == shown; });
  }
}

void UserRound::SwitchLanguageInMainWindow() {
  zelvar_.PostTrayIconClick();
  if (Await("main window shown", [this] { return Shown(L"ZelvarMain"); })) {
    zelvar_.WaitUntilIdle(kStepMilliseconds);
    HWND box = nullptr;
    ::EnumChildWindows(zelvar_.MainWindow(), &FindLanguageBox, reinterpret_cast<LPARAM>(&box));
    DWORD_PTR count = 0;
    DWORD_PTR chosen = 0;
    if (box && ::SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kStepMilliseconds, &count) &&
        ::SendMessageTimeoutW(box, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kStepMilliseconds, &chosen) && count > 1) {
      // The choice as the box tells it to its owner when the user picks an entry.
      const WPARAM next = (chosen + 1) % count;
      DWORD_PTR ignored = 0;
      ::SendMessageTimeoutW(box, CB_SETCURSEL, next, 0, SMTO_ABORTIFHUNG, kStepMilliseconds, &ignored);
      ::PostMessageW(::GetParent(box), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
      zelvar_.WaitUntilIdle(kStepMilliseconds);
    } else {
      ++misses_["language switched"];
    }
  }
  // A second click within the double-click time would be taken for a double click.
  PumpFor(::GetDoubleClickTime() + 100);
  zelvar_.PostTrayIconClick();
  Await("main window put away", [this] { return !Shown(L"ZelvarMain"); });
  // Putting the window away registers the hotkeys anew once Zelvar is idle.
  zelvar_.WaitUntilIdle(kStepMilliseconds);
}

void UserRound::OpenAndCloseAbout() {
  PostTrayIcon(WM_RBUTTONDOWN);
  PostTrayIcon(WM_RBUTTONUP);
  if (Await("tray menu opened", [this] { return zelvar_.OpenMenu() != nullptr; })) {
    test_support::ChooseMenuItem(kTrayAbout);
    if (Await("About shown", [this] { return Shown(L"ZelvarAbout"); })) {
      ::PostMessageW(zelvar_.Window(L"ZelvarAbout"), WM_CLOSE, 0, 0);
      Await("About closed", [this] { return !Shown(L"ZelvarAbout"); });
    }
  }
  LeaveMenus();
  zelvar_.WaitUntilIdle(kStepMilliseconds);
}

}  // namespace zelvar::soak
