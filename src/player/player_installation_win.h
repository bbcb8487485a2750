/*
 * Binds the player installation interface to this system. The class has no fields, so one instance
 * serves every caller.
 */
#pragma once
// The player's installation and files on this system.
#include "player/player_installation.h"

namespace zelvar {

// Each override only forwards to a free function, so calls can come in any order.
class WindowsPlayerInstallation final : public PlayerInstallation {
 public:
  std::wstring InstallFolder() override;
  std::optional<std::wstring> PathsIniFolder() override;
  bool FileExists(const std::wstring& path) override;
  std::optional<std::string> ReadFile(const std::wstring& path) override;
  TagBlock ReadTagBlock(const std::wstring& trackFile) override;
  std::string ReadFileStart(const std::wstring& path, std::size_t limit) override;
  void RunPlayer(std::wstring_view folder) override;
};

}  // namespace zelvar
