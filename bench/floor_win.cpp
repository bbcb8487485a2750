// The floor Zelvar is measured against: the least a program can do that keeps a tray
// icon, holds the thirteen hotkeys of the grid's initial combinations and watches the
// player as Zelvar's poll does. One hidden window, one tray icon, thirteen hotkeys, the
// player's playlist length and position asked every 20 ms, each with its own lookup of
// the player's window; a hotkey press sends the player what Zelvar sends for it. No
// pictures, no controls, no files, no languages.
//
// Closing its window (WM_CLOSE) ends it and takes the icon away.
#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>

#include "platform/unique_handle.h"
#include "platform/unique_hotkey_registration.h"

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvarFloor";
constexpr wchar_t kPlayerWindowClass[] = L"Winamp v1.x";
constexpr UINT kTrayCallbackMessage = WM_USER + 1024;
constexpr UINT kTrayIconId = 1;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollIntervalMs = 20;
// The bound Zelvar puts on every send to the player.
constexpr UINT kAnswerBoundMs = 200;

// The player's numbers (requests go in lParam of WM_USER, commands in wParam of
// WM_COMMAND).
constexpr LPARAM kVersion = 0;
constexpr LPARAM kPlayingState = 104;
constexpr LPARAM kPlaylistLength = 124;
constexpr LPARAM kPlaylistPosition = 125;
constexpr LPARAM kShuffle = 250;
constexpr LPARAM kSetShuffle = 252;
constexpr LRESULT kStopped = 0;

// What a press makes Zelvar send the player while it runs.
enum class Reaction : std::uint8_t {
  kPost,       // posts `command`
  kSend,       // sends `command`
  kPlayPause,  // asks the playing state, then posts play (stopped) or pause
  kShuffle,    // asks the shuffle state, then sets the other
  kAskRunning, // asks whether the player runs (Start/Close WinAmp finds it running)
  kNone,       // a window of Zelvar's own, which the floor does not have
};

struct Hotkey {
  UINT modifiers;
  UINT key;
  Reaction reaction;
  WPARAM command;
};

// In the grid's order, with the combinations a first start writes.
constexpr std::array<Hotkey, 13> kHotkeys{{
    {0, VK_F10, Reaction::kPost, 40044},               // previous
    {0, VK_F8, Reaction::kPlayPause, 0},               // play/pause
    {0, VK_F9, Reaction::kPost, 40147},                // stop with fade-out
    {0, VK_F11, Reaction::kPost, 40048},               // next
    {MOD_ALT, 'Q', Reaction::kPost, 40022},            // repeat
    {MOD_ALT, 'A', Reaction::kNone, 0},                // MiniMode panel
    {MOD_CONTROL, VK_F10, Reaction::kPost, 40144},     // 5 s back
    {MOD_CONTROL, VK_F11, Reaction::kPost, 40148},     // 5 s forward
    {MOD_ALT, 'W', Reaction::kAskRunning, 0},          // start/close the player
    {MOD_ALT, 'S', Reaction::kNone, 0},                // main window
    {MOD_ALT, 'E', Reaction::kShuffle, 0},             // shuffle
    {MOD_ALT, 'D', Reaction::kSend, 40058},            // volume up
    {MOD_ALT, 'F', Reaction::kSend, 40059},            // volume down
}};

HWND PlayerWindow() { return ::FindWindowW(kPlayerWindowClass, nullptr); }

LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND player = PlayerWindow();
  DWORD_PTR answer = 0;
  if (player) ::SendMessageTimeoutW(player, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerBoundMs, &answer);
  return static_cast<LRESULT>(answer);
}

LRESULT Ask(LPARAM request, WPARAM argument = 0) { return Send(WM_USER, argument, request); }

void Post(WPARAM command) {
  if (const HWND player = PlayerWindow()) ::PostMessageW(player, WM_COMMAND, command, 0);
}

void React(const Hotkey& hotkey) {
  switch (hotkey.reaction) {
    case Reaction::kPost:
      Post(hotkey.command);
      break;
    case Reaction::kSend:
      Send(WM_COMMAND, hotkey.command, 0);
      break;
    case Reaction::kPlayPause:
      Post(Ask(kPlayingState) == kStopped ? 40045 : 40046);
      break;
    case Reaction::kShuffle:
      Ask(kSetShuffle, Ask(kShuffle) == 0 ? 1 : 0);
      break;
    case Reaction::kAskRunning:
      Ask(kVersion);
      break;
    case Reaction::kNone:
      break;
  }
}

class Floor {
 public:
  bool Open(HINSTANCE instance) {
    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = &Floor::WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    if (!::RegisterClassExW(&windowClass)) return false;
    window_.reset(::CreateWindowExW(0, kWindowClass, L"Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this));
    if (!window_) return false;
    for (std::size_t i = 0; i < kHotkeys.size(); ++i) {
      registrations_[i] =
          zelvar::UniqueHotkeyRegistration(window_.get(), static_cast<int>(i + 1), kHotkeys[i].modifiers, kHotkeys[i].key);
    }
    ::SetTimer(window_.get(), kPollTimer, kPollIntervalMs, nullptr);
    return ::Shell_NotifyIconW(NIM_ADD, &IconData());
  }

 private:
  NOTIFYICONDATAW& IconData() {
    icon_.cbSize = sizeof icon_;
    icon_.hWnd = window_.get();
    icon_.uID = kTrayIconId;
    icon_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon_.uCallbackMessage = kTrayCallbackMessage;
    icon_.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    ::lstrcpynW(icon_.szTip, L"Floor", ARRAYSIZE(icon_.szTip));
    return icon_;
  }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* floor = reinterpret_cast<Floor*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_TIMER:
        Ask(kPlaylistLength);
        Ask(kPlaylistPosition);
        return 0;
      case WM_HOTKEY:
        if (wParam >= 1 && wParam <= kHotkeys.size()) React(kHotkeys[wParam - 1]);
        return 0;
      case WM_DESTROY:
        ::Shell_NotifyIconW(NIM_DELETE, &floor->icon_);
        for (auto& registration : floor->registrations_) registration.Release();
        ::PostQuitMessage(0);
        return 0;
      default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
  }

  zelvar::UniqueWindow window_;
  std::array<zelvar::UniqueHotkeyRegistration, kHotkeys.size()> registrations_;
  NOTIFYICONDATAW icon_{};
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  Floor floor;
  if (!floor.Open(instance)) return 1;
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
