/*
 * Passes each installation operation straight to the Windows function that reads the registry, the
 * running player's paths.ini or files, or starts the process.
 */
#include "player/player_installation_win.h"

#include "player/paths_ini_win.h"
#include "player/player_files_win.h"
#include "player/player_folder_win.h"
#include "player/player_start_win.h"

namespace zelvar {

std::wstring WindowsPlayerInstallation::InstallFolder() { return PlayerInstallFolder(); }

std::optional<std::wstring> WindowsPlayerInstallation::PathsIniFolder() { return RunningPlayerPlaylistFolder(); }

// A folder of that name gives false.
bool WindowsPlayerInstallation::FileExists(const std::wstring& path) { return IsExistingFile(path); }

std::optional<std::string> WindowsPlayerInstallation::ReadFile(const std::wstring& path) { return ReadWholeFile(path); }

// Any failure to open, size, seek or read the file gives NoTagBlock().
TagBlock WindowsPlayerInstallation::ReadTagBlock(const std::wstring& trackFile) {
  return ReadTagBlockOfFile(trackFile);
}

// Reads the smaller of the file's size and `limit`; a file that shrinks meanwhile gives fewer
// bytes.
std::string WindowsPlayerInstallation::ReadFileStart(const std::wstring& path, std::size_t limit) {
  return ReadStartOfFile(path, limit);
}

// A player that does not start is not reported: Started simply goes on reading false.
void WindowsPlayerInstallation::RunPlayer(std::wstring_view folder) { RunPlayerProgram(folder); }

}  // namespace zelvar
