/*
 * Drives a running Zelvar process from outside through one round of its windows, finding each
 * window by class among that process's top-level windows. The Zelvar helper waits at construction
 * for the tray icon window and the main window, fakes tray clicks by posting the icon's callback
 * message to it, and after each expected show or hide polls visibility and then waits for the main
 * window's thread to go idle. CycleZelvarWindows shows and hides the main window with two left
 * clicks, choosing a language in between, flips the MiniMode panel twice through the tray menu so
 * it ends as it began, and opens and closes About. Every wait that runs out throws through
 * Require, naming its step.
 */
#include "ui_cycle_win.h"

#include <stdexcept>
#include <string>

#include "support/desktop_input_win.h"
#include "support/process_window_win.h"
#include "waiting_win.h"

namespace zelvar::bench {
namespace {

// The message Zelvar asks the shell to send for its tray icon, and the icon's id.
constexpr UINT kTrayCallbackMessage = WM_USER + 1024;
constexpr UINT kTrayIconId = 1;
// The tray menu's items as the keyboard steps through them: "MainMenu", "MiniMode",
// "WinAmp started", "About", "Exit".
constexpr std::size_t kTrayMiniMode = 1;
// Indexes count from 0 in the menu order above: MiniMode is the second item, About the fourth.
constexpr std::size_t kTrayAbout = 3;

void Require(bool done, const char* step) {
  if (!done) throw std::runtime_error(std::string("Zelvar's windows: ") + step);
}

class Zelvar {
 public:
  explicit Zelvar(DWORD processId) : processId_(processId) {
    // Nothing can be clicked before both windows exist, so the constructor itself throws when
    // either does not come within the step time.
    Require(WaitFor([this] { return Window(L"ZelvarTrayIcons") && Window(L"ZelvarMain"); }, kStepMilliseconds),
            "no tray icon window or main window");
  }

  HWND Window(const wchar_t* className) const { return test_support::ProcessWindow(processId_, className); }
  bool Shown(const wchar_t* className) const { return ::IsWindowVisible(Window(className)) != FALSE; }

  // Returns once Zelvar has finished what it was doing: a message sent to a window is
  // handled only between two of its thread's own.
  void AwaitIdle() const {
    DWORD_PTR ignored = 0;
    // A zero answer means the send failed or timed out, which ends the round with an error rather
    // than letting later steps race Zelvar.
    Require(::SendMessageTimeoutW(Window(L"ZelvarMain"), WM_NULL, 0, 0, SMTO_NORMAL, kStepMilliseconds, &ignored) != 0,
            "does not become idle");
  }

  // Two clicks within the double-click time would make a double click.
  void ClickTrayIcon(UINT down, UINT up) {
    const ULONGLONG since = ::GetTickCount64() - lastClick_;
    // Example: with a double-click time of 500 ms and a last click 200 ms ago, this sleeps 350 ms,
    // 50 ms past the limit. Since lastClick_ starts at 0, a first click waits only when the tick
    // count is itself under the double-click time.
    if (since <= ::GetDoubleClickTime()) ::Sleep(static_cast<DWORD>(::GetDoubleClickTime() - since + 50));
    const HWND icon = Window(L"ZelvarTrayIcons");
    ::PostMessageW(icon, kTrayCallbackMessage, kTrayIconId, down);
    ::PostMessageW(icon, kTrayCallbackMessage, kTrayIconId, up);
    // Taken after both posts, so the next click's wait is measured from when this one was sent.
    lastClick_ = ::GetTickCount64();
  }

  void SetShown(const wchar_t* className, bool shown, const char* step) const {
    // Visibility is polled every 5 ms; the idle wait afterwards keeps the next step from reaching
    // Zelvar while it is still handling this one.
    Require(WaitFor([&] { return Shown(className) == shown; }, kStepMilliseconds), step);
    AwaitIdle();
  }

  void ChooseTrayMenuItem(std::size_t item) {
    ClickTrayIcon(WM_RBUTTONDOWN, WM_RBUTTONUP);
    // "#32768" is the system's class for a popup menu; the keys must not be sent before the menu
    // is visible to receive them.
    const auto menuOpen = [this] { return test_support::ProcessWindow(processId_, L"#32768", true) != nullptr; };
    Require(WaitFor(menuOpen, kStepMilliseconds), "the tray menu does not open");
    test_support::ChooseMenuItem(item);
  }

 private:
  DWORD processId_;
  ULONGLONG lastClick_ = 0;
};

struct FoundBox {
  HWND box = nullptr;
};

BOOL CALLBACK FindComboBox(HWND window, LPARAM lParam) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // Class names longer than the buffer come back truncated, so they cannot equal "ComboBox".
  if (std::wstring(name) != L"ComboBox") return TRUE;
  reinterpret_cast<FoundBox*>(lParam)->box = window;
  // Returning FALSE stops the enumeration, so the first combo box in enumeration order is the one
  // used.
  return FALSE;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR answer = 0;
  Require(::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kStepMilliseconds, &answer) != 0,
          "does not answer");
  return static_cast<LRESULT>(answer);
}

// The language of that name chosen in the language box, as a user's choice reports it.
void ChooseLanguage(const Zelvar& zelvar, const std::wstring& language) {
  FoundBox found;
  ::EnumChildWindows(zelvar.Window(L"ZelvarMain"), &FindComboBox, reinterpret_cast<LPARAM>(&found));
  Require(found.box != nullptr, "the main window has no language box");
  // A start of -1 searches the whole list.
  const LRESULT entry =
      Ask(found.box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(language.c_str()));
  Require(entry != CB_ERR, "the language box does not offer the language");
  Ask(found.box, CB_SETCURSEL, static_cast<WPARAM>(entry));
  // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent to it by hand, with the
  // box's control id and handle as a user's choice would carry them.
  Ask(::GetParent(found.box), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(found.box), CBN_SELCHANGE),
      reinterpret_cast<LPARAM>(found.box));
  zelvar.AwaitIdle();
}

}  // namespace

void CycleZelvarWindows(DWORD processId, const std::wstring& language) {
  Zelvar zelvar(processId);
  zelvar.ClickTrayIcon(WM_LBUTTONDOWN, WM_LBUTTONUP);
  zelvar.SetShown(L"ZelvarMain", true, "a click on the tray icon does not show the main window");
  ChooseLanguage(zelvar, language);
  zelvar.ClickTrayIcon(WM_LBUTTONDOWN, WM_LBUTTONUP);
  zelvar.SetShown(L"ZelvarMain", false, "a second click does not put the main window away");

  const bool panelShown = zelvar.Shown(L"ZelvarMiniMode");
  // Two rounds from the panel's current state: first to the opposite, then back. If it starts
  // hidden, it is shown and then hidden again.
  for (const bool shown : {!panelShown, panelShown}) {
    zelvar.ChooseTrayMenuItem(kTrayMiniMode);
    zelvar.SetShown(L"ZelvarMiniMode", shown, "\"MiniMode\" in the tray menu does not show or hide the panel");
  }

  zelvar.ChooseTrayMenuItem(kTrayAbout);
  zelvar.SetShown(L"ZelvarAbout", true, "\"About\" in the tray menu does not open the About window");
  ::PostMessageW(zelvar.Window(L"ZelvarAbout"), WM_CLOSE, 0, 0);
  zelvar.SetShown(L"ZelvarAbout", false, "the About window does not close");
}

}  // namespace zelvar::bench
