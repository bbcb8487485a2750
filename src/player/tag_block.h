#pragma once
// The ID3v1 tag block at the end of a track file: which block stands for a file, and
// the track data it gives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "player/track_data.h"

namespace zelvar {

inline constexpr std::size_t kTagBlockSize = 128;
using TagBlock = std::array<char, kTagBlockSize>;

// Stands for a file without a tag: no "TAG" marker, empty texts, genre kNoGenre.
TagBlock NoTagBlock();

// The block for a track file, from what the shell could read of it: the file's size
// and the bytes read from offset fileSize - kTagBlockSize, or no bytes when the file
// is missing or could not be opened or read. A short file, a short read or bytes
// without the marker all give NoTagBlock(), so no failure reaches the caller. A genre
// number beyond the list is read as kNoGenre.
TagBlock ChooseTagBlock(std::uint64_t fileSize, std::optional<std::string_view> lastBytes);

TTrackData TrackDataFromBlock(const TagBlock& block);

}  // namespace zelvar
