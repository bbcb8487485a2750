/*
 * A scripted player for the controller's tests, built from a few fields. Every player method
 * except Refused and PlaylistWriteDone first appends a PlayerCall to `calls`, so a test can
 * compare the exact order of calls, including calls that a stopped or refusing player ignores.
 * Queries and requests are answered in a fixed order. A player that is not running answers 0 or
 * true. A refusing or busy one answers nothing or false. Only then do the fields decide. A
 * playlist write copies playlistText into files at writesPlaylistTo. This happens at once on the
 * write request, or, after StartPlaylistWrite, on the first PlaylistWriteDone that finds the write
 * request not busy.
 */
#include "fake_player.h"

#include <algorithm>

namespace zelvar {

// The kind is printed as its enum number so that gtest can show a mismatched call.
std::ostream& operator<<(std::ostream& out, const PlayerCall& call) {
  return out << "{kind " << static_cast<int>(call.kind) << ", " << call.number << ", "
             << call.argument << "}";
}

// Asked and Commanded leave the argument at 0; only Requested carries one.
PlayerCall Asked(PlayerQuery query) {
  return {PlayerCall::Kind::kAsk, static_cast<std::int32_t>(query)};
}

PlayerCall Requested(PlayerRequest request, std::int32_t argument) {
  return {PlayerCall::Kind::kRequest, static_cast<std::int32_t>(request), argument};
}

PlayerCall Commanded(PlayerCommand command) {
  return {PlayerCall::Kind::kCommand, static_cast<std::int32_t>(command)};
}

void FakePlayer::SetBusy(bool busy) {
  // Both sets are cleared first, so SetBusy(false) also drops busy entries a test added by hand.
  busyQueries.clear();
  busyRequests.clear();
  if (!busy) return;
  // These are the same six queries that Ask's switch answers.
  for (const auto query : {PlayerQuery::kVersion, PlayerQuery::kPlayingState, PlayerQuery::kTrackPosition,
                           PlayerQuery::kPlaylistLength, PlayerQuery::kPlaylistPosition, PlayerQuery::kShuffle}) {
    busyQueries.insert(query);
  }
  for (const auto request : {PlayerRequest::kJumpToPosition, PlayerRequest::kWritePlaylist,
                             PlayerRequest::kSetPlaylistPosition, PlayerRequest::kSetShuffle}) {
    busyRequests.insert(request);
  }
}

PlayerAnswer FakePlayer::Ask(PlayerQuery query) {
  calls.push_back(Asked(query));
  // This check comes first, so a stopped player answers 0 even while refusing or busy.
  if (!running) return 0;
  if (refusing || busyQueries.contains(query)) return std::nullopt;
  switch (query) {
    case PlayerQuery::kVersion:
      return 0x5666;
    case PlayerQuery::kPlayingState:
      return playingState;
    case PlayerQuery::kTrackPosition:
      return trackTime;
    case PlayerQuery::kPlaylistLength:
      return length;
    case PlayerQuery::kPlaylistPosition:
      return position;
    case PlayerQuery::kShuffle:
      return shuffle;
  }
  // This is reached only for a query value outside the switch's six cases.
  return 0;
}

bool FakePlayer::Request(PlayerRequest request, std::int32_t argument) {
  calls.push_back(Requested(request, argument));
  // A stopped player accepts every request and writes nothing.
  if (!running) return true;
  if (refusing || busyRequests.contains(request)) return false;
  // The file is written at once here, unlike after StartPlaylistWrite, which waits for
  // PlaylistWriteDone.
  if (request == PlayerRequest::kWritePlaylist && playlistText) files[writesPlaylistTo] = *playlistText;
  return true;
}

void FakePlayer::Command(PlayerCommand command) { calls.push_back(Commanded(command)); }

PlayerCall WriteStarted() { return {PlayerCall::Kind::kStartWrite}; }

bool FakePlayer::StartPlaylistWrite() {
  calls.push_back(WriteStarted());
  // StartPlaylistWrite answers true even when the player is stopped. In that case no write is
  // pending, and the first poll reports it done without writing.
  writeRunning = running;
  return true;
}

bool FakePlayer::Refused() { return running && refusing; }

bool FakePlayer::PlaylistWriteDone() {
  // While the write request is busy, the poll answers false and stores nothing. Removing it from
  // busyRequests lets the next poll store playlistText and answer true.
  if (writeRunning && !busyRequests.contains(PlayerRequest::kWritePlaylist)) {
    writeRunning = false;
    if (playlistText) files[writesPlaylistTo] = *playlistText;
  }
  return !writeRunning;
}

void FakePlayer::Show(bool show) {
  // The call is recorded with 1 or 0 even when a stopped player ignores it.
  calls.push_back({PlayerCall::Kind::kShow, show ? 1 : 0});
  if (running) visible = show;
}

bool FakePlayer::IsVisible() {
  calls.push_back({PlayerCall::Kind::kIsVisible});
  return running && visible;
}

std::wstring FakePlayer::Caption() {
  calls.push_back({PlayerCall::Kind::kCaption});
  return running ? caption : std::wstring();
}

std::wstring FakePlayer::InstallFolder() {
  // Both folder methods record the same kind, kFolder, so `calls` cannot tell them apart. This one
  // answers even when the player is stopped; PathsIniFolder does not.
  calls.push_back({PlayerCall::Kind::kFolder});
  return installFolder;
}

std::optional<std::wstring> FakePlayer::PathsIniFolder() {
  calls.push_back({PlayerCall::Kind::kFolder});
  return running ? pathsIniFolder : std::nullopt;
}

bool FakePlayer::FileExists(const std::wstring& path) {
  calls.push_back({PlayerCall::Kind::kFileExists});
  return files.contains(path);
}

std::optional<std::string> FakePlayer::ReadFile(const std::wstring& path) {
  calls.push_back({PlayerCall::Kind::kReadFile});
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

TagBlock FakePlayer::ReadTagBlock(const std::wstring& trackFile) {
  calls.push_back({PlayerCall::Kind::kReadTagBlock});
  const auto found = tagBlocks.find(trackFile);
  return found == tagBlocks.end() ? NoTagBlock() : found->second;
}

std::string FakePlayer::ReadFileStart(const std::wstring& path, std::size_t limit) {
  // The limit is recorded as the call's number so a test can check how many bytes were asked for.
  // substr keeps files shorter than the limit whole.
  calls.push_back({PlayerCall::Kind::kReadFileStart, static_cast<std::int32_t>(limit)});
  const auto found = files.find(path);
  return found == files.end() ? std::string() : found->second.substr(0, limit);
}

void FakePlayer::RunPlayer(std::wstring_view folder) {
  calls.push_back({PlayerCall::Kind::kRun});
  runFolders.emplace_back(folder);
}

TagBlock TitledBlock(std::string_view title, std::string_view artist) {
  // TitledBlock starts from NoTagBlock and writes "TAG" at bytes 0–2, the title at 3–32 and the
  // artist at 33–62. Each name is cut to 30 bytes, and what a shorter name leaves keeps
  // NoTagBlock's bytes.
  TagBlock block = NoTagBlock();
  std::copy_n("TAG", 3, block.begin());
  std::copy_n(title.begin(), std::min<std::size_t>(title.size(), 30), block.begin() + 3);
  std::copy_n(artist.begin(), std::min<std::size_t>(artist.size(), 30), block.begin() + 33);
  return block;
}

}  // namespace zelvar
