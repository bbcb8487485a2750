#pragma once
// The current track's tag data as the player controller stores and reports it.
#include <string>

namespace zelvar {

// Texts are the tag's bytes in the system's 8-bit code page, unconverted; the shell
// converts them when it shows them. The default value is the one before any track.
struct TTrackData {
  bool Tagged = false;
  std::string Title;
  std::string Artist;
  std::string Album;
  std::string Comment;
  std::string Year;
  std::string Genre;

  bool operator==(const TTrackData&) const = default;
};

}  // namespace zelvar
