#pragma once
// A player for the controller's tests: its window answers from a few numbers, its
// installation from a map of files, and every call is recorded in order.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "player/player_installation.h"
#include "player/player_window.h"

namespace zelvar {

struct PlayerCall {
  enum class Kind { kAsk, kRequest, kCommand, kShow, kIsVisible, kFolder, kFileExists, kReadFile, kReadTagBlock, kReadFileStart, kCaption, kRun, kStartWrite };
  Kind kind = Kind::kAsk;
  std::int32_t number = 0;
  std::int32_t argument = 0;

  bool operator==(const PlayerCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlayerCall& call);

PlayerCall Asked(PlayerQuery query);
PlayerCall Requested(PlayerRequest request, std::int32_t argument = 0);
PlayerCall Commanded(PlayerCommand command);
// The write-playlist request sent without waiting for its answer.
PlayerCall WriteStarted();

class FakePlayer final : public PlayerWindow, public PlayerInstallation {
 public:
  // The player's state; a player that does not run answers 0 and drops everything.
  bool running = true;
  std::int32_t length = 0;
  std::int32_t position = 0;  // 0-based
  std::int32_t playingState = 0;
  std::int32_t shuffle = 0;
  std::int32_t trackTime = 0;
  bool visible = false;
  std::wstring caption;
  // A busy player answers none of these; a write started while it is busy is done once
  // the write request is no longer busy.
  std::set<PlayerQuery> busyQueries;
  std::set<PlayerRequest> busyRequests;
  void SetBusy(bool busy);

  // The installation: files by path (also the track files' first bytes), track files'
  // ID3v1 blocks by their path.
  std::wstring installFolder = L"C:\\PROGRAM FILES\\WINAMP\\";
  std::optional<std::wstring> pathsIniFolder;
  std::map<std::wstring, std::string> files;
  std::map<std::wstring, TagBlock> tagBlocks;
  // What the player writes on the write-playlist request, and where: each test says
  // where the real player would write, so the controller's own choice is checked.
  std::optional<std::string> playlistText;
  std::wstring writesPlaylistTo = L"C:\\PROGRAM FILES\\WINAMP\\winamp.m3u";

  bool writeRunning = false;
  // The system refuses every request to the player, as for an elevated one.
  bool refusing = false;

  std::vector<PlayerCall> calls;
  std::vector<std::wstring> runFolders;

  PlayerAnswer Ask(PlayerQuery query) override;
  bool Request(PlayerRequest request, std::int32_t argument) override;
  void Command(PlayerCommand command) override;
  bool StartPlaylistWrite() override;
  bool PlaylistWriteDone() override;
  bool Refused() override;
  void Show(bool show) override;
  bool IsVisible() override;
  std::wstring Caption() override;

  std::wstring InstallFolder() override;
  std::optional<std::wstring> PathsIniFolder() override;
  bool FileExists(const std::wstring& path) override;
  std::optional<std::string> ReadFile(const std::wstring& path) override;
  TagBlock ReadTagBlock(const std::wstring& trackFile) override;
  std::string ReadFileStart(const std::wstring& path, std::size_t limit) override;
  void RunPlayer(std::wstring_view folder) override;
};

// A tag block whose title is `title` and whose artist is `artist`.
TagBlock TitledBlock(std::string_view title, std::string_view artist = {});

}  // namespace zelvar
