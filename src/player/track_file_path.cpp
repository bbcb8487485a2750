#include "player/track_file_path.h"

namespace zelvar {
namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool HasDrive(std::wstring_view path) { return path.size() >= 2 && IsLetter(path[0]) && path[1] == L':'; }

bool IsShare(std::wstring_view path) { return path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1]); }

// "C:" of "C:\x", "\\server\share" of "\\server\share\x"; empty for a relative path.
std::wstring_view Root(std::wstring_view path) {
  if (HasDrive(path)) return path.substr(0, 2);
  if (!IsShare(path)) return {};
  std::size_t slashes = 0;
  for (std::size_t i = 2; i < path.size(); ++i) {
    if (IsSlash(path[i]) && ++slashes == 2) return path.substr(0, i);
  }
  return path;
}

// Names itself without any folder: a full path, an address, or "C:x", which Windows
// takes relative to that drive's own current folder and Zelvar cannot place better.
bool StandsAlone(std::wstring_view entry) {
  return HasDrive(entry) || IsShare(entry) || entry.find(L"://") != std::wstring_view::npos;
}

}  // namespace

std::wstring TrackFilePath(std::wstring_view playlistPath, std::wstring_view entry) {
  if (StandsAlone(entry)) return std::wstring(entry);
  if (!entry.empty() && IsSlash(entry.front())) return std::wstring(Root(playlistPath)) + std::wstring(entry);
  const std::size_t folderEnd = playlistPath.find_last_of(L"\\/");
  if (folderEnd == std::wstring_view::npos) return std::wstring(entry);
  return std::wstring(playlistPath.substr(0, folderEnd + 1)) + std::wstring(entry);
}

}  // namespace zelvar
