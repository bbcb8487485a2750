/*
 * Runs the demo player's window. Player messages are WM_USER requests and WM_COMMAND commands.
 * Each is answered from PlayerModel, then its effect is carried out, it is logged and the display
 * is refreshed. The registered control message drives the model directly and is not logged. A 250
 * ms timer advances the model's clock and repaints, so the shown position moves. Refresh repaints
 * from StateText and resets the caption only when WindowTitle's text changed. When asked, the
 * playlist is written into the configured folder through a ".partial" file that is then moved over
 * the target.
 */
#include "demoplayer/demo_player_window_win.h"

#include <string>

#include "demoplayer/playlist_text.h"
#include "demoplayer/window_title.h"
#include "platform/text_codec.h"

namespace zelvar::demoplayer {
namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMilliseconds = 250;

// Milliseconds since system start, from the 64-bit tick count, which does not wrap as the 32-bit
// one does.
Milliseconds Now() { return static_cast<Milliseconds>(::GetTickCount64()); }

std::wstring Clock(Milliseconds milliseconds) {
  const Milliseconds seconds = milliseconds / 1000;
  const std::wstring secondsText = std::to_wstring(seconds % 60);
  // Minutes are not capped, and seconds are padded to two digits. For example, 65000 ms gives 65 s
  // and shows as 1:05.
  return std::to_wstring(seconds / 60) + (secondsText.size() < 2 ? L":0" : L":") + secondsText;
}

std::wstring StateName(PlayState state) {
  switch (state) {
    case PlayState::kPlaying:
      return L"Playing";
    case PlayState::kPaused:
      return L"Paused";
    case PlayState::kStopped:
      break;
  }
  return L"Stopped";
}

std::wstring OnOff(bool on) { return on ? L"on" : L"off"; }

std::wstring StateText(const PlayerModel& model, Milliseconds now) {
  const Track* track = model.Current();
  if (!track) return L"Playlist empty\n\nStopped";
  std::wstring text = L"Entry " + std::to_wstring(model.Entry() + 1) + L" of " +
                      std::to_wstring(model.Length()) + L"\n" + AnsiToWide(track->title) + L"\n" +
                      StateName(model.State());
  const std::wstring length = Clock(Milliseconds{track->seconds} * 1000);
  // A stopped track shows only its length, as "  (3:20)". Otherwise it shows position and length,
  // as "  0:42 / 3:20".
  text += model.State() == PlayState::kStopped ? L"  (" + length + L")"
                                                : L"  " + Clock(model.Position(now)) + L" / " + length;
  return text + L"\nVolume " + std::to_wstring(model.Volume()) + L"   Shuffle " +
         OnOff(model.Shuffle()) + L"   Repeat " + OnOff(model.Repeat());
}

// Whole or not at all: a reader never sees half a playlist.
void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes) {
  // The bytes go first to the file name plus ".partial". Only a complete write is then moved over
  // the real file in one step.
  std::filesystem::path partial = file;
  partial += L".partial";
  bool whole = false;
  {
    // Share mode 0 keeps others from opening the partial file meanwhile. The enclosing scope
    // closes the file before the move or delete below.
    const UniqueFile out(::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A short write fails just as an error does.
    whole = out && ::WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  }
  // Only a closed file can be deleted: it was opened without sharing.
  if (!whole || !::MoveFileExW(partial.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ::DeleteFileW(partial.c_str());
  }
}

}  // namespace

DemoPlayerWindow::DemoPlayerWindow(std::vector<Track> samples, std::filesystem::path playlistFolder,
                                   MessageLog log)
    : samples_(samples),
      model_(std::move(samples)),
      playlistFolder_(std::move(playlistFolder)),
      log_(std::move(log)),
      controlMessage_(::RegisterWindowMessageW(kControlMessageName)) {}

bool DemoPlayerWindow::Open(int show) {
  const WindowClass windowClass{.name = kWindowClassName,
                                .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)};
  const WindowPlacement placement{.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  .width = 360,
                                  .height = 140};
  // The title is kept so that Refresh can tell whether it has since changed.
  title_ = AnsiToWide(WindowTitle(model_));
  if (!Create(windowClass, title_, placement)) return false;
  ::SetTimer(Handle(), kClockTimer, kClockMilliseconds, nullptr);
  ::ShowWindow(Handle(), show);
  return true;
}

LRESULT DemoPlayerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The control message's number is known only at run time, so it is tested before the switch,
  // whose labels must be constants.
  if (message == controlMessage_) return Control(static_cast<ControlCommand>(wParam), lParam);
  switch (message) {
    case WM_USER:
    case WM_COMMAND:
      return PlayerMessage(message, wParam, lParam);
    case WM_TIMER:
      model_.Advance(Now());
      Refresh();
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return DefaultHandling(message, wParam, lParam);
  }
}

LRESULT DemoPlayerWindow::PlayerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const Way way = WayOfCurrentMessage();
  Reply reply;
  if (message == WM_USER) {
    reply = AnswerRequest(model_, lParam, static_cast<std::intptr_t>(wParam), Now());
  } else {
    // The command number is the low word, as for any menu or accelerator command.
    reply.effect = RunCommand(model_, LOWORD(wParam), Now());
  }
  // The effect runs before the log entry and the answer. A sender of a fade-out or a playlist
  // write therefore waits through it.
  Carry(reply.effect);
  log_.Append({way, message, static_cast<std::int64_t>(wParam), static_cast<std::int64_t>(lParam)});
  Refresh();
  return reply.answer;
}

LRESULT DemoPlayerWindow::Control(ControlCommand command, LPARAM argument) {
  // Commands that do not set an answer answer 1.
  LRESULT answer = 1;
  switch (command) {
    case ControlCommand::kPlayEntry:
      answer = model_.PlayEntry(static_cast<int>(argument), Now()) ? 1 : 0;
      break;
    case ControlCommand::kPlay:
      model_.Play(Now());
      break;
    case ControlCommand::kPause:
      model_.Pause(Now());
      break;
    case ControlCommand::kStop:
      model_.Stop();
      break;
    case ControlCommand::kClearPlaylist:
      model_.Clear();
      break;
    case ControlCommand::kAddEntries:
      // Entries cycle through the samples. With 3 samples, adding 5 appends samples 0, 1, 2, 0, 1.
      // With no samples nothing is added, which also avoids the modulo by zero.
      for (LPARAM i = 0; i < argument && !samples_.empty(); ++i) {
        model_.Add(samples_[static_cast<std::size_t>(i) % samples_.size()]);
      }
      answer = model_.Length();
      break;
    case ControlCommand::kHang:
      ::ReplyMessage(1);
      ::Sleep(static_cast<DWORD>(argument));
      break;
    case ControlCommand::kSetVolume:
      model_.SetVolume(static_cast<int>(argument));
      answer = model_.Volume();
      break;
    case ControlCommand::kVolume:
      answer = model_.Volume();
      break;
    case ControlCommand::kRepeat:
      answer = model_.Repeat() ? 1 : 0;
      break;
    case ControlCommand::kSetWriteDelay:
      writeDelayMs_ = static_cast<DWORD>(argument);
      break;
    default:
      answer = kUnknownControlAnswer;
      break;
  }
  // The window refreshes after every control command, unknown ones included.
  Refresh();
  return answer;
}

void DemoPlayerWindow::Carry(Effect effect) {
  switch (effect) {
    case Effect::kWritePlaylist:
      ::Sleep(writeDelayMs_);
      WritePlaylist();
      break;
    case Effect::kFadeOutStop:
      // The real player fades on its window's thread and answers nothing meanwhile.
      ::Sleep(kFadeOutMilliseconds);
      model_.Stop();
      break;
    case Effect::kExit:
      ::DestroyWindow(Handle());
      break;
    case Effect::kNone:
      break;
  }
}

void DemoPlayerWindow::WritePlaylist() const {
  std::error_code error;
  // A failure to create the folder is ignored. The file write below then fails and leaves any old
  // playlist untouched.
  std::filesystem::create_directories(playlistFolder_, error);
  const std::string text = ExtendedM3u(model_.Playlist(), [](const std::filesystem::path& file) {
    return WideToAnsi(file.wstring());
  });
  WriteWholeFile(playlistFolder_ / kPlaylistFileName, text);
}

void DemoPlayerWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = ::BeginPaint(Handle(), &paint);
  RECT area;
  ::GetClientRect(Handle(), &area);
  ::InflateRect(&area, -8, -6);
  const std::wstring text = StateText(model_, Now());
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_LEFT | DT_NOPREFIX);
  ::EndPaint(Handle(), &paint);
}

void DemoPlayerWindow::Refresh() {
  // After the exit command the window is gone, and a null handle would mean every window.
  if (!Exists()) return;
  ::InvalidateRect(Handle(), nullptr, TRUE);
  // Only a changed caption is set: programs that watch it see each change once.
  const std::wstring title = AnsiToWide(WindowTitle(model_));
  if (title != title_) {
    title_ = title;
    ::SetWindowTextW(Handle(), title_.c_str());
  }
}

}  // namespace zelvar::demoplayer
