#include "zelvar_program_win.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/text_codec.h"
#include "support/message_pump_win.h"
#include "support/test_folders_win.h"
#include "wine_tray_win.h"

namespace zelvar::test {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kReadyMilliseconds = 15000;
constexpr DWORD kEndMilliseconds = 5000;
// The grid registers its hotkeys in the order of its rows; Alt+F, Volume Down, is the
// last. The hotkey manager names each registration's global atom after its value.
constexpr wchar_t kLastHotkeyAtom[] = L"HotKeyManagerHotKey32838";
constexpr wchar_t kMessageBoxClass[] = L"#32770";

// A message box holds its text in its static control 0xFFFF. The system carries the
// text across from the other program.
std::wstring MessageText(HWND box) {
  wchar_t text[1024] = {};
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(::GetDlgItem(box, 0xFFFF), WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
  return std::wstring(text, std::min<std::size_t>(copied, std::size(text) - 1));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  return std::wstring(name, ::GetClassNameW(window, name, static_cast<int>(std::size(name))));
}

struct WindowSearch {
  DWORD processId;
  std::wstring_view className;
  bool visibleOnly;
  HWND found = nullptr;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  if (processId != search.processId || ClassOf(window) != search.className) return TRUE;
  if (search.visibleOnly && !::IsWindowVisible(window)) return TRUE;
  search.found = window;
  return FALSE;
}

BOOL CALLBACK CheckChild(HWND window, LPARAM lParam) {
  auto& found = *reinterpret_cast<HWND*>(lParam);
  wchar_t text[32] = {};
  ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  if (ClassOf(window) != L"ZelvarCheckItem" || std::wstring_view(text) != L"WinAmp started") return TRUE;
  found = window;
  return FALSE;
}

}  // namespace

ZelvarProgram::ZelvarProgram() {
  const fs::path folder = test_support::FreshTemporaryFolder(L"Zelvar e2e");
  folder_ = folder.wstring();
  fs::copy(test_support::BuildPath(ZELVAR_PACKAGE_DIR), folder, fs::copy_options::recursive);
  const fs::path program = folder / L"Zelvar.exe";

  std::wstring commandLine = L'"' + program.wstring() + L'"';
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                        &startup, &started)) {
    throw std::runtime_error("cannot start Zelvar.exe, error " + std::to_string(::GetLastError()));
  }
  const UniqueKernelHandle thread(started.hThread);
  process_.reset(started.hProcess);
  processId_ = started.dwProcessId;

  ::WaitForInputIdle(process_.get(), kReadyMilliseconds);
  const bool ready = test_support::PumpUntil(
      [this] {
        return !Running() || ShownWindow(kMessageBoxClass) != nullptr ||
               (::GlobalFindAtomW(kLastHotkeyAtom) != 0 && ShellHasIcon(TrayIconWindow(), kTrayIconId));
      },
      kReadyMilliseconds);
  // A message at start waits for its user, which no case is: say what it says.
  if (const HWND box = ShownWindow(kMessageBoxClass)) {
    const std::string text = WideToAnsi(MessageText(box));
    EndAndRemove();
    throw std::runtime_error("Zelvar.exe shows a message at start: " + text);
  }
  if (!ready || !Running()) {
    EndAndRemove();
    throw std::runtime_error("Zelvar.exe did not come up");
  }
}

ZelvarProgram::~ZelvarProgram() { EndAndRemove(); }

void ZelvarProgram::EndAndRemove() {
  if (Running()) {
    ::TerminateProcess(process_.get(), 1);
    WaitForEnd(kEndMilliseconds);
  }
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool ZelvarProgram::Running() const { return !WaitForEnd(0); }

bool ZelvarProgram::WaitForEnd(DWORD milliseconds) const {
  return ::WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

HWND ZelvarProgram::Window(const wchar_t* className) const {
  WindowSearch search{processId_, className, false};
  ::EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ZelvarProgram::ShownWindow(const wchar_t* className) const {
  WindowSearch search{processId_, className, true};
  ::EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ZelvarProgram::OpenMenu() const { return ShownWindow(L"#32768"); }

GUITHREADINFO ZelvarProgram::WindowThreadInfo() const {
  GUITHREADINFO info{sizeof info};
  const HWND main = MainWindow();
  if (!main || !::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &info)) return {sizeof info};
  return info;
}

bool ZelvarProgram::WaitUntilIdle(DWORD milliseconds) const {
  DWORD_PTR ignored = 0;
  return ::SendMessageTimeoutW(MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &ignored) != 0;
}

bool ZelvarProgram::InMenuMode() const { return (WindowThreadInfo().flags & GUI_INMENUMODE) != 0; }

HWND ZelvarProgram::ActiveWindow() const { return WindowThreadInfo().hwndActive; }

bool ZelvarProgram::PlayerIndicatorChecked() const {
  HWND checkBox = nullptr;
  if (const HWND main = MainWindow()) ::EnumChildWindows(main, &CheckChild, reinterpret_cast<LPARAM>(&checkBox));
  if (!checkBox) throw std::runtime_error("the main window has no \"WinAmp started\" check box");
  DWORD_PTR state = BST_UNCHECKED;
  ::SendMessageTimeoutW(checkBox, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
  return state == BST_CHECKED;
}

}  // namespace zelvar::test
