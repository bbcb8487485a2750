#pragma once
// What the controller needs of the player's installation and of the file system: where
// the player lives and keeps its playlist, the files it reads, and running the player.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "player/tag_block.h"

namespace zelvar {

class PlayerInstallation {
 public:
  virtual ~PlayerInstallation() = default;

  // The installation folder ending with a backslash; empty when it cannot be found.
  virtual std::wstring InstallFolder() = 0;
  // The folder the running player's "paths.ini" names for its playlist; nothing when no
  // player runs or it names none.
  virtual std::optional<std::wstring> PathsIniFolder() = 0;

  virtual bool FileExists(const std::wstring& path) = 0;
  // The whole file, unchanged; nothing when it cannot be read.
  virtual std::optional<std::string> ReadFile(const std::wstring& path) = 0;
  // The block at the end of a track file; NoTagBlock() for a file that is missing,
  // unreadable or too short.
  virtual TagBlock ReadTagBlock(const std::wstring& trackFile) = 0;
  // Up to `limit` bytes from the start of a file: fewer when it is shorter, none when it
  // is missing or unreadable.
  virtual std::string ReadFileStart(const std::wstring& path, std::size_t limit) = 0;

  // Runs the player's program file in `folder` with its normal window, without waiting;
  // an empty folder means the one found on the search path.
  virtual void RunPlayer(std::wstring_view folder) = 0;
};

}  // namespace zelvar
