#pragma once
// The artist and title that name the playing track to the user, in UTF-16.
#include <string>

namespace zelvar {

struct TrackNames {
  std::wstring artist;
  std::wstring title;

  bool operator==(const TrackNames&) const = default;
};

}  // namespace zelvar
