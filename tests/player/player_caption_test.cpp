/*
 * Checks NamesFromPlayerCaption, which takes artist and title from the player's window caption
 * only when the caption shows the entry number asked for. A caption "N. Artist - Title - " plus
 * the player's name, optionally followed by a bracketed state, gives the names. The first " - "
 * ends the artist, and only the final " - " plus the player's name ends the title, so "12. A - B -
 * C" gives A and "B - C".
 */
#include "player/player_caption.h"

#include <optional>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// A caption with no inner " - " gives an empty artist. Nullopt comes when the number differs, when
// the number lacks its dot or overflows, when the caption is scrolled or has trailing text, or
// when both names are empty.
TEST(PlayerCaption, NamesComeFromTheCaptionOfTheEntryAsked) {
  const struct {
    const wchar_t* caption;
    int entry;
    std::optional<TrackNames> names;
  } cases[] = {
      {L"3. Artist - Title - Winamp", 3, TrackNames{L"Artist", L"Title"}},
      {L"3. Artist - Title - Winamp [Paused]", 3, TrackNames{L"Artist", L"Title"}},
      {L"3. Artist - Title - Winamp [Stopped]", 3, TrackNames{L"Artist", L"Title"}},
      {L"12. A - B - C - Winamp", 12, TrackNames{L"A", L"B - C"}},
      {L"1. A - Winamp Live - Winamp", 1, TrackNames{L"A", L"Winamp Live"}},
      {L"1. track01.mp3 - Winamp", 1, TrackNames{L"", L"track01.mp3"}},
      {L"1. \u0416\u0443\u043A - \u65E5\u672C - Winamp", 1, TrackNames{L"\u0416\u0443\u043A", L"\u65E5\u672C"}},
      {L"1.  - Winamp", 1, std::nullopt},
      {L"3. Artist - Title - Winamp", 4, std::nullopt},
      {L"13. Artist - Title - Winamp", 3, std::nullopt},
      {L"Winamp 5.666 Build 3516", 1, std::nullopt},
      {L"Winamp", 1, std::nullopt},
      {L"", 1, std::nullopt},
      {L"1 Artist - Title - Winamp", 1, std::nullopt},
      {L". Artist - Title - Winamp", 0, std::nullopt},
      {L"*** 3. Artist - Title - Winamp *** 3. Art", 3, std::nullopt},
      {L"le - Winamp *** 3. Artist - Tit", 3, std::nullopt},
      {L"3. Artist - Title - Winamp and more", 3, std::nullopt},
      {L"99999999999999999999. A - B - Winamp", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesFromPlayerCaption(c.caption, c.entry), c.names) << testing::PrintToString(std::wstring(c.caption));
  }
}

}  // namespace
}  // namespace zelvar
