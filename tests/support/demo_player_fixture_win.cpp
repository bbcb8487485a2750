/*
 * Runs a demo player as a child process for Windows tests. The constructor copies a fresh
 * installation into a temporary folder, writes paths.ini if one is given, keeps one uninstall
 * entry per requested registry view, and can start the player. The player's window is found by its
 * class name and by the full image path of its owning process, so only this fixture's copy
 * matches. Control sends a registered message and returns the player's answer. End asks the window
 * to exit and Kill terminates; both gather handles through Processes. Log reads and parses the
 * player's log file.
 */
#include "support/demo_player_fixture_win.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar::test_support {
namespace {

namespace fs = std::filesystem;
using demoplayer::ControlCommand;

constexpr WPARAM kExitCommand = 40001;
// The start wait is twice as long as the end, control and log waits.
constexpr DWORD kStartMilliseconds = 10000;
constexpr DWORD kEndMilliseconds = 5000;
constexpr DWORD kControlMilliseconds = 5000;
constexpr DWORD kLogMilliseconds = 5000;

// Only what an installation holds: no log or playlist of an earlier run comes along.
void CopyPlayer(const fs::path& from, const fs::path& to) {
  // copy_file and copy throw on failure, so a missing build output aborts construction.
  for (const wchar_t* file : {demoplayer::kProgramFileName, demoplayer::kUninstallerFileName}) {
    fs::copy_file(from / file, to / file);
  }
  fs::copy(from / demoplayer::kSampleFolderName, to / demoplayer::kSampleFolderName,
           fs::copy_options::recursive);
}

// Gives the process's full image path, or an empty string if it cannot be opened or queried. size
// goes in as the buffer's capacity and comes back as the path's length.
std::wstring ImageOf(DWORD processId) {
  const UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  wchar_t image[MAX_PATH * 2] = {};
  DWORD size = static_cast<DWORD>(std::size(image));
  if (!process || !::QueryFullProcessImageNameW(process.get(), 0, image, &size)) return {};
  return std::wstring(image, size);
}

// Ordinal comparison that ignores letter case, so paths that differ only in case are equal.
bool SamePath(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

struct WindowSearch {
  std::wstring programFile;
  HWND found = nullptr;
};

// Callback for EnumWindows: returning TRUE moves on to the next window, and FALSE stops at the
// first window that has the player's class and belongs to a process running this fixture's program
// file.
BOOL CALLBACK CheckWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  wchar_t className[64] = {};
  ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
  if (std::wstring_view(className) != demoplayer::kWindowClassName) return TRUE;
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  if (!SamePath(ImageOf(processId), search.programFile)) return TRUE;
  search.found = window;
  return FALSE;
}

// Gives the process kEndMilliseconds to exit, then terminates it and waits that long again.
void WaitOrKill(HANDLE process) {
  if (::WaitForSingleObject(process, kEndMilliseconds) == WAIT_OBJECT_0) return;
  ::TerminateProcess(process, 1);
  ::WaitForSingleObject(process, kEndMilliseconds);
}

}  // namespace

// folder_ ends with a backslash so that file names can be appended to it directly.
DemoPlayer::DemoPlayer(DemoPlayerSetup setup)
    : folder_(FreshTemporaryFolder(setup.folderName).wstring() + L'\\'),
      controlMessage_(::RegisterWindowMessageW(demoplayer::kControlMessageName)) {
  CopyPlayer(BuildPath(ZELVAR_DEMO_PLAYER_DIR), folder_);
  if (!setup.pathsIni.empty()) {
    std::ofstream(fs::path(folder_) / L"paths.ini", std::ios::binary) << setup.pathsIni;
  }
  // Each entry holds the quoted uninstaller path in this fixture's folder.
  for (const RegistryView view : setup.registryViews) entries_.emplace_back(view, UninstallString());
  if (setup.start) Start();
}

DemoPlayer::~DemoPlayer() {
  // Not End(): nothing of the player is kept, and under Wine without a window manager
  // its window takes two seconds to close.
  Kill();
  // The entries are cleared after the kill and before the folder is removed. The error_code
  // overload of remove_all reports failure instead of throwing, so the destructor does not throw
  // here.
  entries_.clear();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::wstring DemoPlayer::ProgramFile() const { return folder_ + demoplayer::kProgramFileName; }

std::wstring DemoPlayer::UninstallString() const {
  return L'"' + folder_ + demoplayer::kUninstallerFileName + L'"';
}

std::wstring DemoPlayer::LogFile() const { return folder_ + demoplayer::kLogFileName; }

void DemoPlayer::Start() {
  const std::wstring program = ProgramFile();
  // CreateProcessW may write into its command-line buffer, so the command line is a writable
  // string and not a literal.
  std::wstring commandLine = L'"' + program + L'"';
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder_.c_str(), &startup, &started)) {
    throw std::runtime_error("cannot start the demo player, error " + std::to_string(::GetLastError()));
  }
  // The thread handle is wrapped only so it gets closed, while the process handle is kept for End
  // and Kill.
  const UniqueKernelHandle thread(started.hThread);
  process_.reset(started.hProcess);
  // If no window appears in time, the process is killed before the throw, so a failed start leaves
  // nothing running.
  if (!WaitForWindow(kStartMilliseconds)) {
    Kill();
    throw std::runtime_error("the demo player shows no window");
  }
}

HWND DemoPlayer::Window() const {
  WindowSearch search{ProgramFile()};
  ::EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool DemoPlayer::WaitForWindow(DWORD milliseconds) const {
  return WaitUntil([this] { return Window() != nullptr; }, milliseconds);
}

// Collects a handle to the process that owns the player window and the started process's handle,
// and the two may be the same process. process_ is moved out, so after End or Kill the fixture
// holds no handle of its own.
std::vector<UniqueKernelHandle> DemoPlayer::Processes() {
  std::vector<UniqueKernelHandle> processes;
  if (const HWND window = Window()) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId));
    if (process) processes.push_back(std::move(process));
  }
  if (process_) processes.push_back(std::move(process_));
  return processes;
}

void DemoPlayer::End() {
  const HWND window = Window();
  // The handles are taken before the exit command is posted, so the process can still be waited on
  // after its window is gone.
  const auto processes = Processes();
  if (window) ::PostMessageW(window, WM_COMMAND, kExitCommand, 0);
  for (const auto& process : processes) WaitOrKill(process.get());
}

void DemoPlayer::Kill() {
  for (const auto& process : Processes()) {
    ::TerminateProcess(process.get(), 1);
    ::WaitForSingleObject(process.get(), kEndMilliseconds);
  }
}

// Replaces the non-comment line numbered entry, counting from zero, with name and rewrites the
// file. Lines are split on CRLF only, and empty lines count. For example, in "#EXTM3U\r\na\r\nb"
// entry 1 is "b".
void DemoPlayer::ReplacePlaylistEntry(int entry, const std::string& name) const {
  const fs::path playlist = fs::path(folder_) / demoplayer::kPlaylistFileName;
  std::string text;
  {
    std::ifstream in(playlist, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int seen = -1;
  for (std::size_t start = 0; start < text.size();) {
    // find gives npos after the last CRLF, and min clamps that to the text's end, so the last line
    // needs no line ending.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    if (text[start] != '#' && ++seen == entry) {
      text.replace(start, end - start, name);
      std::ofstream(playlist, std::ios::binary | std::ios::trunc) << text;
      return;
    }
    // Skips the CRLF. After the last line, start goes past the text's size and ends the loop.
    start = end + 2;
  }
  throw std::runtime_error("the playlist file holds no such entry");
}

std::vector<demoplayer::LoggedMessage> DemoPlayer::Log() const {
  std::ifstream in(fs::path(LogFile()), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return demoplayer::ParseLog(text);
}

// Polls Log until it holds at least count messages or kLogMilliseconds pass, and returns the last
// read either way, so callers must check the size.
std::vector<demoplayer::LoggedMessage> DemoPlayer::WaitForLog(std::size_t count) const {
  std::vector<demoplayer::LoggedMessage> log;
  WaitUntil(
      [&] {
        log = Log();
        return log.size() >= count;
      },
      kLogMilliseconds);
  return log;
}

LRESULT DemoPlayer::Control(ControlCommand command, LPARAM argument) const {
  const HWND window = Window();
  DWORD_PTR answer = 0;
  // Throws if there is no window or if the player does not answer within kControlMilliseconds.
  // Otherwise the player's result for the message is returned.
  if (!window || !::SendMessageTimeoutW(window, controlMessage_, static_cast<WPARAM>(command), argument,
                                        SMTO_NORMAL, kControlMilliseconds, &answer)) {
    throw std::runtime_error("the demo player does not answer its control message");
  }
  return static_cast<LRESULT>(answer);
}

// Sends kHang with the duration as the argument.
void DemoPlayer::Hang(DWORD milliseconds) const { Control(ControlCommand::kHang, milliseconds); }

}  // namespace zelvar::test_support
