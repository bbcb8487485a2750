/*
 * Starts a copy of Zelvar.exe in a fresh folder and drives it from outside. The constructor copies
 * the package, garbles files or adds extra ones, and starts the process. With Await::Ready it then
 * waits until the last hotkey atom exists and the tray icon is held, and sends WM_NULL to the main
 * window to know start-up has finished. Queries find the program's windows by its process id and a
 * class. Clicks are posted, so they return before the program handles them. Every failed start and
 * the destructor end in EndAndRemove.
 */
#include "zelvar_program_win.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

#include "platform/text_codec.h"
#include "support/message_pump_win.h"
#include "support/process_window_win.h"
#include "support/test_folders_win.h"
#include "wine_tray_win.h"

namespace zelvar::test {
namespace {

namespace fs = std::filesystem;

// Spent separately by WaitForInputIdle, PumpUntil and WaitUntilIdle, so a slow start can take up
// to three times this long before it fails.
constexpr DWORD kReadyMilliseconds = 15000;
// How long EndAndRemove waits after TerminateProcess before it deletes the folder; if the process
// still holds its files then, remove_all fails and the error is ignored.
constexpr DWORD kEndMilliseconds = 5000;
// The grid registers its hotkeys in the order of its rows; Alt+F, Volume Down, is the
// last. The hotkey manager names each registration's global atom after its value.
constexpr wchar_t kLastHotkeyAtom[] = L"HotKeyManagerHotKey32838";
constexpr wchar_t kMessageBoxClass[] = L"#32770";

// A message box holds its text in its static control 0xFFFF. The system carries the
// text across from the other program.
std::wstring MessageText(HWND box) {
  // Text longer than 1023 characters is cut. On a timeout `copied` stays 0 and the result is
  // empty; the min keeps the length inside the buffer whatever the other program answers.
  wchar_t text[1024] = {};
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(::GetDlgItem(box, 0xFFFF), WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
  return std::wstring(text, std::min<std::size_t>(copied, std::size(text) - 1));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  // GetClassNameW returns the number of characters copied, or 0 on failure, which gives an empty
  // name; names of 64 or more characters are cut to 63.
  return std::wstring(name, ::GetClassNameW(window, name, static_cast<int>(std::size(name))));
}

// Carries the filter into CollectControl through the callback's LPARAM and gathers the matches
// there.
struct ControlSearch {
  std::wstring_view className;
  std::wstring_view caption;
  std::vector<HWND> found;
};

// Always returns TRUE, so the enumeration visits every descendant. Captions longer than 63
// characters are read cut short.
BOOL CALLBACK CollectControl(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<ControlSearch*>(lParam);
  wchar_t text[64] = {};
  ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  if (ClassOf(window) == search.className && std::wstring_view(text) == search.caption) search.found.push_back(window);
  return TRUE;
}

void WriteRandomBytes(const fs::path& file) {
  constexpr std::size_t kBytes = 10 * 1024 * 1024;
  // The seed is the length of the file name, so each run writes the same bytes. "HotKeys.dat" and
  // "English.lng", both eleven characters long, get identical contents. Each byte is the low 8
  // bits of a 32-bit draw.
  std::mt19937 random(static_cast<std::mt19937::result_type>(file.filename().wstring().size()));
  std::string bytes(kBytes, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

ZelvarProgram::ZelvarProgram(Await await, Files files, const std::vector<ExtraFile>& extraFiles) {
  // A folder of its own for each copy, so that two can run side by side; the name holds a
  // blank, as "Program Files" does.
  static int copies = 0;
  // The counter numbers the copies made in this test process: "Zelvar e2e 1", then "Zelvar e2e 2".
  const fs::path folder = test_support::FreshTemporaryFolder(L"Zelvar e2e " + std::to_wstring(++copies));
  folder_ = folder.wstring();
  const fs::path package = test_support::BuildPath(ZELVAR_PACKAGE_DIR);
  const fs::path program = folder / L"Zelvar.exe";
  if (files == Files::None) {
    fs::copy_file(package / L"Zelvar.exe", program);
  } else {
    // Garbled copies the whole package as well; its three files are overwritten afterwards.
    fs::copy(package, folder, fs::copy_options::recursive);
  }
  if (files == Files::Garbled) {
    for (const wchar_t* name : {L"HotKeys.dat", L"Zelvar.dat", L"Lng\\English.lng"}) WriteRandomBytes(folder / name);
  }
  // Written after the package copy, so an extra file replaces a packaged file at the same path.
  // std::ofstream creates no folders, so a path whose folder is missing writes nothing and raises
  // no error.
  for (const ExtraFile& extra : extraFiles) {
    std::ofstream(folder / extra.path, std::ios::binary) << extra.bytes;
  }

  // The path is quoted because the folder name holds a blank. The buffer is non-const because
  // CreateProcessW may write into its command line.
  std::wstring commandLine = L'"' + program.wstring() + L'"';
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  // No handles are inherited, and the copy's folder becomes the current folder.
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(),
                        &startup, &started)) {
    throw std::runtime_error("cannot start Zelvar.exe, error " + std::to_string(::GetLastError()));
  }
  // Only the process handle is kept; the thread handle closes at the end of this scope.
  const UniqueKernelHandle thread(started.hThread);
  process_.reset(started.hProcess);
  processId_ = started.dwProcessId;
  threadId_ = started.dwThreadId;
  if (await == Await::Start) return;

  ::WaitForInputIdle(process_.get(), kReadyMilliseconds);
  // The predicate also stops the wait early when the program has died or shows a message box. The
  // && runs WaitUntilIdle only after PumpUntil succeeded.
  const bool ready = test_support::PumpUntil(
      [this] {
        return !Running() || ShownWindow(kMessageBoxClass) != nullptr || StartedUp();
      },
      kReadyMilliseconds) &&
      // The start-up has run to its end once the program handles a message sent to it.
      WaitUntilIdle(kReadyMilliseconds);
  // A message at start waits for its user, which no case is: say what it says.
  if (const HWND box = ShownWindow(kMessageBoxClass)) {
    // Read before EndAndRemove, because ending the process destroys the box.
    const std::string text = WideToAnsi(MessageText(box));
    // A throwing constructor runs no destructor, so each failing path has to end the program and
    // remove its folder itself.
    EndAndRemove();
    throw std::runtime_error("Zelvar.exe shows a message at start: " + text);
  }
  if (!ready || !Running()) {
    EndAndRemove();
    throw std::runtime_error("Zelvar.exe did not come up");
  }
}

ZelvarProgram::~ZelvarProgram() { EndAndRemove(); }

bool ZelvarProgram::StartedUp() const {
  // Because the hotkeys are registered in row order, the last one's atom existing means every
  // earlier one is registered too.
  return ::GlobalFindAtomW(kLastHotkeyAtom) != 0 && ShellHasIcon(TrayIconWindow(), kTrayIconId);
}

void ZelvarProgram::EndAndRemove() {
  if (Running()) {
    ::TerminateProcess(process_.get(), 1);
    WaitForEnd(kEndMilliseconds);
  }
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// A zero timeout only polls: the process handle is signalled once the process has exited.
bool ZelvarProgram::Running() const { return !WaitForEnd(0); }

bool ZelvarProgram::WaitForEnd(DWORD milliseconds) const {
  return ::WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD ZelvarProgram::ExitCode() const {
  // If GetExitCodeProcess fails, the code stays STILL_ACTIVE.
  DWORD code = STILL_ACTIVE;
  ::GetExitCodeProcess(process_.get(), &code);
  return code;
}

HWND ZelvarProgram::Window(const wchar_t* className) const {
  return test_support::ProcessWindow(processId_, className);
}

HWND ZelvarProgram::ShownWindow(const wchar_t* className) const {
  return test_support::ProcessWindow(processId_, className, true);
}

void ZelvarProgram::PostTrayIconMouse(UINT down, UINT up) const {
  // The message Zelvar asks the shell to send for its tray icon.
  constexpr UINT kTrayCallbackMessage = WM_USER + 1024;
  // The id goes in wParam and the mouse message in lParam. Down and up are posted one after the
  // other.
  for (const UINT mouse : {down, up}) ::PostMessageW(TrayIconWindow(), kTrayCallbackMessage, kTrayIconId, mouse);
}

// "#32768" is the system's popup menu class; only a shown menu counts.
HWND ZelvarProgram::OpenMenu() const { return ShownWindow(L"#32768"); }

GUITHREADINFO ZelvarProgram::WindowThreadInfo() const {
  GUITHREADINFO info{sizeof info};
  const HWND main = MainWindow();
  // An empty struct keeps only cbSize, so flags are 0 and hwndActive is null.
  if (!main || !::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &info)) return {sizeof info};
  return info;
}

bool ZelvarProgram::WaitUntilIdle(DWORD milliseconds) const {
  DWORD_PTR ignored = 0;
  // SendMessageTimeoutW returns only after the main window's thread has handled WM_NULL, or on
  // timeout with 0.
  return ::SendMessageTimeoutW(MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &ignored) != 0;
}

bool ZelvarProgram::InMenuMode() const { return (WindowThreadInfo().flags & GUI_INMENUMODE) != 0; }

HWND ZelvarProgram::ActiveWindow() const { return WindowThreadInfo().hwndActive; }

std::vector<HWND> ZelvarProgram::Controls(std::wstring_view className, std::wstring_view caption) const {
  ControlSearch search{className, caption};
  // EnumChildWindows walks every descendant, not only direct children. With no main window the
  // result is empty.
  if (const HWND main = MainWindow()) ::EnumChildWindows(main, &CollectControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ZelvarProgram::CheckItem(std::wstring_view caption) const {
  const std::vector<HWND> items = Controls(L"ZelvarCheckItem", caption);
  if (items.empty()) throw std::runtime_error("the main window has no such check item");
  // The first match in enumeration order.
  return items.front();
}

bool ZelvarProgram::Checked(std::wstring_view checkItem) const {
  DWORD_PTR state = BST_UNCHECKED;
  ::SendMessageTimeoutW(CheckItem(checkItem), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
  // After a timeout `state` stays BST_UNCHECKED, so a hung program reads as unchecked, as does
  // BST_INDETERMINATE.
  return state == BST_CHECKED;
}

void ZelvarProgram::Click(std::wstring_view checkItem) const {
  // Both messages are posted at client point (2, 2), inside the item. The call returns before the
  // program handles them, so a caller that reads the state next has to wait first, for example
  // with WaitUntilIdle.
  const HWND item = CheckItem(checkItem);
  ::PostMessageW(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  ::PostMessageW(item, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

void ZelvarProgram::ClickOptionsButtons(std::wstring_view caption) const {
  for (const HWND button : Controls(L"Button", caption)) {
    // Only buttons whose direct parent is an options page are clicked; a button of the same
    // caption elsewhere is skipped.
    if (ClassOf(::GetParent(button)) == L"ZelvarToolPanelPage") ::PostMessageW(button, BM_CLICK, 0, 0);
  }
}

void ZelvarProgram::ClickButton(std::wstring_view caption) const {
  const std::vector<HWND> buttons = Controls(L"Button", caption);
  if (buttons.empty()) throw std::runtime_error("the main window has no such button");
  ::PostMessageW(buttons.front(), BM_CLICK, 0, 0);
}

void ZelvarProgram::DismissMessage() const {
  // Sent as the Ok button would send it; does nothing when no box is shown.
  if (const HWND box = ShownWindow(kMessageBoxClass)) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

std::optional<std::wstring> ZelvarProgram::Message() const {
  const HWND box = ShownWindow(kMessageBoxClass);
  if (!box) return std::nullopt;
  return MessageText(box);
}

}  // namespace zelvar::test
