/*
 * Finds the running player's window, asks the system for that process's program file, reads the
 * paths.ini in the same folder and hands its decoded text to PlaylistFolderFromPathsIni with the
 * system's path variables. Each step that fails ends the lookup with nothing.
 */
#include "player/paths_ini_win.h"

#include <windows.h>

#include <cstring>

#include "platform/text_codec.h"
#include "platform/unique_handle.h"
#include "player/paths_ini.h"
#include "player/player_files_win.h"
#include "player/player_folder.h"
#include "player/player_window_win.h"
#include "player/system_path_variables_win.h"

namespace zelvar {
namespace {

// Longer than any path the system can give.
constexpr DWORD kLongestPath = 32768;

std::optional<std::wstring> ProgramFileOfWindow(HWND window) {
  DWORD processId = 0;
  if (::GetWindowThreadProcessId(window, &processId) == 0) return std::nullopt;
  // PROCESS_QUERY_LIMITED_INFORMATION is the access QueryFullProcessImageNameW needs to read the
  // image name.
  const UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return std::nullopt;
  std::wstring path(kLongestPath, L'\0');
  DWORD size = kLongestPath;
  if (!::QueryFullProcessImageNameW(process.get(), 0, path.data(), &size)) return std::nullopt;
  // On success size holds the characters written, without the terminator, so the string is cut
  // down to the path.
  path.resize(size);
  return path;
}

// As the system's profile functions take it: UTF-16 after its byte order mark, else
// 8-bit text in the ANSI code page.
std::wstring IniText(const std::string& bytes) {
  if (!bytes.starts_with("\xFF\xFE")) return AnsiToWide(bytes);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  // The copied text still starts with the mark as U+FEFF, which ReadWinampSection strips; an odd
  // last byte is left out.
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  return text;
}

}  // namespace

std::optional<std::wstring> RunningPlayerPlaylistFolder() {
  const HWND window = FindPlayerWindow();
  if (window == nullptr) return std::nullopt;
  const auto programFile = ProgramFileOfWindow(window);
  if (!programFile) return std::nullopt;
  const std::wstring playerFolder = FolderOfPath(*programFile);
  const auto pathsIni = ReadWholeFile(playerFolder + std::wstring(kPathsIniName));
  if (!pathsIni) return std::nullopt;
  return PlaylistFolderFromPathsIni(IniText(*pathsIni), playerFolder, SystemPathVariables{});
}

}  // namespace zelvar
