#include "hotkey_latency_win.h"

#include <windows.h>

#include <stdexcept>
#include <string_view>

#include "demoplayer/protocol_log.h"
#include "platform/unique_handle.h"
#include "support/desktop_input_win.h"
#include "support/player_messages.h"
#include "waiting_win.h"

namespace zelvar::bench {
namespace {

namespace player = test_support::player_messages;

struct Press {
  WORD key;
  std::int64_t command;
};

constexpr Press kPresses[] = {{VK_F11, player::kForward5Seconds}, {VK_F10, player::kBack5Seconds}};

// What the log gains from the moment it was opened.
class LogTail {
 public:
  explicit LogTail(const std::wstring& file)
      : file_(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    LARGE_INTEGER size{};
    if (!file_ || !::GetFileSizeEx(file_.get(), &size)) throw std::runtime_error("cannot open the player's log");
    offset_ = static_cast<ULONGLONG>(size.QuadPart);
  }

  // Whether a line came, since the last call that found one, that is `line`; lines
  // before it are passed over.
  bool Came(std::string_view line) {
    char buffer[4096];
    for (;;) {
      OVERLAPPED at{};
      at.Offset = static_cast<DWORD>(offset_);
      at.OffsetHigh = static_cast<DWORD>(offset_ >> 32);
      DWORD read = 0;
      if (!::ReadFile(file_.get(), buffer, sizeof buffer, &read, &at) || read == 0) break;
      offset_ += read;
      pending_.append(buffer, read);
    }
    bool found = false;
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      found = found || std::string_view(pending_).substr(0, end + 1) == line;
      pending_.erase(0, end + 1);
    }
    return found;
  }

 private:
  UniqueFile file_;
  ULONGLONG offset_ = 0;
  std::string pending_;  // a line not written whole yet
};

double Milliseconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(ticks) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

std::vector<double> HotkeyLatencies(const std::wstring& logFile, int presses) {
  LogTail log(logFile);
  std::vector<double> latencies;
  for (int i = 0; i < presses; ++i) {
    const Press& press = kPresses[i % std::size(kPresses)];
    const std::string line = demoplayer::LogLine({demoplayer::Way::kPosted, WM_COMMAND, press.command, 0});
    // The press is one injection, Ctrl first: the hotkey comes with the key's going down.
    LARGE_INTEGER start, now;
    ::QueryPerformanceCounter(&start);
    test_support::PressKeys({VK_CONTROL, press.key});
    // The log is read as fast as it can be, giving the rest of the machine the processor
    // between two looks: a sleep of even a millisecond would be longer than the path
    // measured.
    const ULONGLONG deadline = ::GetTickCount64() + kStepMilliseconds;
    bool came;
    while (!(came = log.Came(line)) && ::GetTickCount64() < deadline) ::SwitchToThread();
    ::QueryPerformanceCounter(&now);
    if (!came) throw std::runtime_error("a hotkey's command did not reach the player");
    latencies.push_back(Milliseconds(now.QuadPart - start.QuadPart));
    // 150 to 340 ms apart, in steps that share no factor with the poll's 20 ms.
    ::Sleep(150 + static_cast<DWORD>((i * 37) % 190));
  }
  return latencies;
}

}  // namespace zelvar::bench
