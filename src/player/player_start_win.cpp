#include "player/player_start_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/unique_handle.h"
#include "player/search_folders.h"
#include "player/system_path_variables_win.h"

namespace zelvar {
namespace {

constexpr wchar_t kPlayerProgram[] = L"Winamp.exe";

// Only the PATH's own folders are searched: the system's search order would look into
// the current folder too, and a "Winamp.exe" planted wherever the user last was would
// run in the player's place.
std::optional<std::wstring> FindOnPath() {
  const auto pathValue = EnvironmentVariable(L"PATH");
  if (!pathValue) return std::nullopt;
  const std::wstring folders = AbsoluteSearchFolders(*pathValue);
  if (folders.empty()) return std::nullopt;
  std::wstring found(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::SearchPathW(folders.c_str(), kPlayerProgram, nullptr,
                                       static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0) return std::nullopt;
    if (length < found.size()) {
      found.resize(length);
      return found;
    }
    found.resize(length);
  }
}

}  // namespace

bool RunPlayerProgram(std::wstring_view folder) {
  const auto program = folder.empty() ? FindOnPath() : std::wstring(folder) + kPlayerProgram;
  if (!program) return false;
  // The program is named on its own, so a folder with blanks is never cut at a blank
  // into another program's name; the command line carries it quoted for the player.
  std::wstring commandLine = L"\"" + *program + L"\"";
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(program->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
    return false;
  }
  const UniqueKernelHandle process(started.hProcess);
  const UniqueKernelHandle thread(started.hThread);
  return true;
}

}  // namespace zelvar
