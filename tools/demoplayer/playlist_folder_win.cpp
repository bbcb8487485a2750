#include "demoplayer/playlist_folder_win.h"

#include "platform/text_codec.h"
#include "player/paths_ini.h"
#include "player/player_files_win.h"
#include "player/system_path_variables_win.h"

namespace zelvar::demoplayer {

std::filesystem::path PlaylistFolder(const std::filesystem::path& programFolder) {
  const auto pathsIni = ReadWholeFile((programFolder / kPathsIniName).wstring());
  if (!pathsIni) return programFolder;
  const auto named = PlaylistFolderFromPathsIni(AnsiToWide(*pathsIni), programFolder.wstring() + L'\\',
                                                SystemPathVariables{});
  return named ? std::filesystem::path(*named) : programFolder;
}

}  // namespace zelvar::demoplayer
