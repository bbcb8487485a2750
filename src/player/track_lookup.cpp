/*
 * Finds the tag data and names for a playlist entry. It reads the player's playlist file, resolves
 * the entry to a file path, and tries the file's ID3v2 tag, then its ID3v1 block, then the
 * player's caption. If the playlist is missing before the player was asked for it, the lookup ends
 * at once so the caller can ask; after that, a missing or unreadable playlist falls through to the
 * caption.
 */
#include "player/track_lookup.h"

#include <algorithm>

#include "player/id3v2_tag.h"
#include "player/player_caption.h"
#include "player/playlist_entry.h"
#include "player/playlist_file.h"
#include "player/readable_track_file.h"
#include "player/track_file_path.h"

namespace zelvar {
namespace {

// The tag is read in two steps, its header first, so that only the tag is read.
std::optional<TrackNames> Id3v2NamesOf(const std::wstring& file, PlayerInstallation& installation) {
  const std::size_t length = Id3v2TagLength(installation.ReadFileStart(file, kId3v2HeaderSize));
  // A length of zero ends the ID3v2 step before the second read.
  if (length == 0) return std::nullopt;
  return ReadId3v2Names(installation.ReadFileStart(file, std::min(length, kId3v2ReadLimit)));
}

// ID3v1 fields are padded with blanks as often as with zeros.
std::wstring WithoutTrailingBlanks(std::wstring text) {
  // For an all-blank or empty text find_last_not_of gives npos, and npos + 1 wraps to 0, which
  // erases everything; "Abc  " keeps "Abc".
  text.erase(text.find_last_not_of(L' ') + 1);
  return text;
}

std::optional<TrackNames> NamesOf(const TTrackData& track, const CodePage& codePage) {
  // An untagged block holds only empty texts, so it gives no names.
  if (!track.Tagged) return std::nullopt;
  return TrackNames{WithoutTrailingBlanks(codePage.ToWide(track.Artist)),
                    WithoutTrailingBlanks(codePage.ToWide(track.Title))};
}

bool GivesTitle(const std::optional<TrackNames>& names) { return names && !names->title.empty(); }

}  // namespace

TrackLookup LookUpTrack(int entry, PlayerWindow& window, PlayerInstallation& installation,
                        const CodePage& codePage, bool playlistAskedFor) {
  const std::wstring playlist =
      PlaylistFilePath(installation.PathsIniFolder(), installation.InstallFolder());
  if (!playlistAskedFor && !installation.FileExists(playlist)) return {.playlistMissing = true};
  TrackLookup lookup;
  const auto bytes = installation.ReadFile(playlist);
  // A playlist that cannot be read counts as one without the entry.
  const auto entryName = bytes ? FindPlaylistEntry(*bytes, entry) : std::nullopt;
  if (entryName) {
    const std::wstring file = TrackFilePath(playlist, codePage.ToWide(*entryName));
    // An entry whose path may not be opened still gets track data, from the blank block, so track
    // is set whenever the entry exists.
    if (IsReadableTrackFilePath(file)) {
      lookup.track = TrackDataFromBlock(installation.ReadTagBlock(file));
      std::optional<TrackNames> names = Id3v2NamesOf(file, installation);
      // An ID3v2 tag with no title is passed over for the ID3v1 block, and names are kept only
      // when they carry a title.
      if (!GivesTitle(names)) names = NamesOf(*lookup.track, codePage);
      if (GivesTitle(names)) lookup.names = std::move(names);
    } else {
      lookup.track = TrackDataFromBlock(NoTagBlock());
    }
  }
  if (!lookup.names) lookup.names = NamesFromPlayerCaption(window.Caption(), entry);
  return lookup;
}

}  // namespace zelvar
