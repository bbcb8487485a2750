#include "player/player_window_win.h"

namespace zelvar {
namespace {

// How long a send waits for the player. A player that is idle answers within a
// millisecond, so the bound only matters for a busy one, and then it is how long
// Zelvar's only thread stands still (once per poll tick, as the poll gives up at the
// first request left unanswered). The longest request that is still legitimate is the
// write-playlist request: the player writes its whole playlist before it answers,
// megabytes for a long one. 200 ms leaves that request the most room while a key press
// or click still waits no longer than a moment, and a player that has not pumped its
// messages for five seconds is not waited for at all (SMTO_ABORTIFHUNG).
constexpr UINT kAnswerBoundMs = 200;

// `refused` tells whether the system, not the player, turned the send down: it does so
// for a player running with higher rights, with "access denied".
PlayerAnswer SendBounded(UINT message, WPARAM wParam, LPARAM lParam, bool& refused) {
  refused = false;
  const HWND window = FindPlayerWindow();
  if (window == nullptr) return 0;
  DWORD_PTR answer = 0;
  ::SetLastError(ERROR_SUCCESS);
  if (::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerBoundMs, &answer) != 0) {
    return static_cast<std::int32_t>(answer);
  }
  refused = ::GetLastError() == ERROR_ACCESS_DENIED;
  // A window that went away meanwhile belonged to a player that has exited: no player.
  if (!::IsWindow(window)) return 0;
  return std::nullopt;
}

// Writes are numbered across the process; the callback, run by this thread's message
// pump when the player answers, notes the number of the write answered last.
ULONG_PTR lastStartedWrite = 0;
ULONG_PTR lastAnsweredWrite = 0;

void CALLBACK NoteWriteAnswered(HWND, UINT, ULONG_PTR writeNumber, LRESULT) { lastAnsweredWrite = writeNumber; }

}  // namespace

HWND FindPlayerWindow() { return ::FindWindowW(kPlayerWindowClass, nullptr); }

PlayerAnswer WindowsPlayerWindow::Ask(PlayerQuery query) {
  return SendBounded(WM_USER, 0, static_cast<LPARAM>(query), refused_);
}

bool WindowsPlayerWindow::Request(PlayerRequest request, std::int32_t argument) {
  return SendBounded(WM_USER, static_cast<WPARAM>(static_cast<INT_PTR>(argument)), static_cast<LPARAM>(request),
                     refused_)
      .has_value();
}

void WindowsPlayerWindow::Command(PlayerCommand command) {
  const auto number = static_cast<WPARAM>(command);
  if (IsSentCommand(command)) {
    SendBounded(WM_COMMAND, number, 0, refused_);
    return;
  }
  if (const HWND window = FindPlayerWindow()) ::PostMessageW(window, WM_COMMAND, number, 0);
}

bool WindowsPlayerWindow::StartPlaylistWrite() {
  writeWindow_ = FindPlayerWindow();
  if (writeWindow_ == nullptr) return true;
  writeNumber_ = ++lastStartedWrite;
  if (::SendMessageCallbackW(writeWindow_, WM_USER, 0, static_cast<LPARAM>(PlayerRequest::kWritePlaylist),
                             NoteWriteAnswered, writeNumber_) != 0) {
    return true;
  }
  const bool playerGone = !::IsWindow(writeWindow_);
  writeWindow_ = nullptr;
  return playerGone;
}

bool WindowsPlayerWindow::PlaylistWriteDone() {
  if (writeWindow_ == nullptr || lastAnsweredWrite >= writeNumber_ || !::IsWindow(writeWindow_)) {
    writeWindow_ = nullptr;
    return true;
  }
  return false;
}

bool WindowsPlayerWindow::Refused() { return refused_; }

void WindowsPlayerWindow::Show(bool visible) {
  if (const HWND window = FindPlayerWindow()) ::ShowWindowAsync(window, visible ? SW_SHOW : SW_HIDE);
}

bool WindowsPlayerWindow::IsVisible() {
  const HWND window = FindPlayerWindow();
  return window != nullptr && ::IsWindowVisible(window);
}

// For another process's window GetWindowText reads the caption the system keeps and
// sends nothing, so a hung player cannot hold Zelvar here. A caption longer than the
// buffer comes cut, which no caption reader takes for a track's names.
std::wstring WindowsPlayerWindow::Caption() {
  const HWND window = FindPlayerWindow();
  if (window == nullptr) return {};
  std::wstring caption(1024, L'\0');
  caption.resize(static_cast<std::size_t>(::GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
  return caption;
}

}  // namespace zelvar
