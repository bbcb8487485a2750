// The track of a playlist entry, looked up as the controller does: the entry in the
// playlist file, the track file it names (beside the playlist, or where "paths.ini"
// points), that file's tags, and the player's caption. Parts of the input:
//   the entry's number | the playlist | the caption | the "paths.ini" folder (empty:
//   none) | the track file
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "platform/latin1_code_page.h"
#include "player/player_installation.h"
#include "player/player_window.h"
#include "player/playlist_entry.h"
#include "player/track_lookup.h"

using namespace zelvar;

namespace {

// Every file it is asked for is the playlist or the track file, as the input gives them.
class InputPlayer final : public PlayerWindow, public PlayerInstallation {
 public:
  std::string_view playlist;
  std::wstring caption;
  std::wstring pathsIniFolder;
  std::string_view track;

  PlayerAnswer Ask(PlayerQuery) override { return 1; }
  bool Request(PlayerRequest, std::int32_t) override { return true; }
  void Command(PlayerCommand) override {}
  bool StartPlaylistWrite() override { return true; }
  bool PlaylistWriteDone() override { return true; }
  bool Refused() override { return false; }
  void Show(bool) override {}
  bool IsVisible() override { return true; }
  std::wstring Caption() override { return caption; }

  std::wstring InstallFolder() override { return L"C:\\Program Files\\Winamp\\"; }
  std::optional<std::wstring> PathsIniFolder() override {
    if (pathsIniFolder.empty()) return std::nullopt;
    return pathsIniFolder;
  }
  bool FileExists(const std::wstring&) override { return true; }
  std::optional<std::string> ReadFile(const std::wstring&) override { return std::string(playlist); }
  // As the shell reads it: nothing of a file shorter than the block.
  TagBlock ReadTagBlock(const std::wstring&) override {
    if (track.size() < kTagBlockSize) return NoTagBlock();
    return ChooseTagBlock(track.size(), track.substr(track.size() - kTagBlockSize));
  }
  std::string ReadFileStart(const std::wstring&, std::size_t limit) override {
    return std::string(track.substr(0, limit));
  }
  void RunPlayer(std::wstring_view) override {}
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzParts parts(data, size);
  const int entry = NumberOf(parts.Next(), 1);
  InputPlayer player;
  player.playlist = parts.Next();
  player.caption = WideText(parts.Next());
  player.pathsIniFolder = WideText(parts.Next());
  player.track = parts.Next();

  // An entry is one whole line, neither blank at its start nor a comment.
  if (const auto name = FindPlaylistEntry(player.playlist, entry)) {
    FUZZ_CHECK(!name->empty() && static_cast<unsigned char>(name->front()) > ' ' && name->front() != '#');
    FUZZ_CHECK(std::ranges::none_of(*name, IsLineEnd));
  }

  const TrackLookup lookup = LookUpTrack(entry, player, player, Latin1CodePage(), false);
  FUZZ_CHECK(!lookup.playlistMissing);
  FUZZ_CHECK(!lookup.names || !lookup.names->title.empty());
  return 0;
}
