#pragma once
// Reading the player's files: they may be open in the player at the same moment, so
// they are opened for reading while others may read and write them.
#include <cstddef>
#include <optional>
#include <string>

#include "player/tag_block.h"

namespace zelvar {

// True for a file (not a folder) of that name.
bool IsExistingFile(const std::wstring& path);
// The whole file as it is; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);
// Up to `limit` bytes from the file's start; none when it cannot be opened or read.
std::string ReadStartOfFile(const std::wstring& path, std::size_t limit);
// The block of a track file; any failure gives the block of a file without a tag.
TagBlock ReadTagBlockOfFile(const std::wstring& path);

}  // namespace zelvar
