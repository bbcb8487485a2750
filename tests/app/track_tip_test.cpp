/*
 * Checks TrackTip, which gives "Zelvar" when nothing plays or the title is empty, otherwise
 * "artist – title" or the title alone. The result is cut to the limit without splitting a
 * character.
 */
#include "app/track_tip.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(TrackTip, NamesThePlayingTrackCutOnWholeCharacters) {
  // One character written as a UTF-16 surrogate pair. With a limit of 3, "ab" plus the high half
  // would fit, but the cut drops the whole pair and leaves "ab". In the same way, a limit of 8
  // cuts "Artist – Title" to "Artist –".
  const std::wstring note{static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDFB5)};
  const struct {
    const char* name;
    std::optional<TrackNames> playing;
    std::size_t limit;
    std::wstring tip;
  } cases[] = {
      {"nothing plays", std::nullopt, 127, L"Zelvar"},
      {"a track without a title", TrackNames{L"A", L""}, 127, L"Zelvar"},
      {"artist and title", TrackNames{L"Artist", L"Title"}, 127, L"Artist \u2013 Title"},
      {"title alone", TrackNames{L"", L"Title"}, 127, L"Title"},
      {"cut", TrackNames{L"Artist", L"Title"}, 8, L"Artist \u2013"},
      {"cut before a pair", TrackNames{L"", L"ab" + note}, 3, L"ab"},
      {"a pair that fits", TrackNames{L"", L"ab" + note}, 4, L"ab" + note},
  };
  for (const auto& c : cases) EXPECT_EQ(TrackTip(c.playing, c.limit), c.tip) << c.name;
}

}  // namespace
}  // namespace zelvar
