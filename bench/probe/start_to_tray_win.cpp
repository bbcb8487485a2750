#include "start_to_tray_win.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/unique_handle.h"
#include "support/process_window_win.h"
#include "waiting_win.h"
#include "wine_tray_win.h"

namespace zelvar::bench {
namespace {

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

StartedProgram StartToTray(const std::wstring& program) {
  const std::wstring folder = std::filesystem::path(program).parent_path().wstring();
  std::wstring commandLine = L'"' + program + L'"';
  // An icon of a program ended just before may still go away meanwhile: what counts is
  // an icon that was not there.
  const std::vector<HWND> iconsBefore = test::TrayIconWindows();
  const auto newIcon = [&iconsBefore] {
    for (const HWND icon : test::TrayIconWindows()) {
      if (std::find(iconsBefore.begin(), iconsBefore.end(), icon) == iconsBefore.end()) return true;
    }
    return false;
  };

  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  LARGE_INTEGER start;
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started)) {
    throw std::runtime_error("cannot start the program, error " + std::to_string(::GetLastError()));
  }
  const UniqueKernelHandle process(started.hProcess);
  const UniqueKernelHandle thread(started.hThread);

  // The tray is looked at every millisecond; the rest of the desktop, which costs the
  // machine more to ask about, every 50.
  bool ended = false;
  bool message = false;
  int round = 0;
  const bool shown = WaitFor(
      [&] {
        if (++round % 50 == 0) {
          ended = ::WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
          message = test_support::ProcessWindow(started.dwProcessId, L"#32770", true) != nullptr;
        }
        return ended || message || newIcon();
      },
      kStepMilliseconds, 1);
  const double milliseconds = MillisecondsSince(start);
  if (ended) throw std::runtime_error("the program ended at start");
  if (message) throw std::runtime_error("the program shows a message at start");
  if (!shown) throw std::runtime_error("no icon came into the tray");
  return {started.dwProcessId, milliseconds};
}

}  // namespace zelvar::bench
