/*
 * Cuts paths at their last backslash, first taking a quoted uninstall command only up to its
 * closing quote.
 */
#include "player/player_folder.h"

namespace zelvar {

std::wstring FolderOfPath(std::wstring_view path) {
  const auto backslash = path.rfind(L'\\');
  if (backslash == std::wstring_view::npos) return {};
  return std::wstring(path.substr(0, backslash + 1));
}

std::wstring PlayerFolderFromUninstallString(std::wstring_view uninstallString) {
  std::wstring_view path = uninstallString;
  if (path.starts_with(L'"')) {
    path.remove_prefix(1);
    // An unclosed quote keeps the whole rest.
    path = path.substr(0, path.find(L'"'));
  }
  return FolderOfPath(path);
}

}  // namespace zelvar
