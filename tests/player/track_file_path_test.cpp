/*
 * Checks TrackFilePath, which resolves a playlist entry against the playlist's path. Absolute,
 * UNC, drive-relative and URL entries pass unchanged. Plain relative entries are joined to the
 * playlist's folder in its separator style without collapsing "..". Root-relative entries take the
 * playlist's drive or UNC share. A playlist path with no folder leaves the entry as it is.
 */
#include "player/track_file_path.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(TrackFilePath, RelativeEntriesLieBesideThePlaylist) {
  const struct {
    const wchar_t* playlist;
    const wchar_t* entry;
    const wchar_t* path;
  } cases[] = {
      {L"C:\\Winamp\\winamp.m3u", L"D:\\Music\\a.mp3", L"D:\\Music\\a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"d:/Music/a.mp3", L"d:/Music/a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"\\\\nas\\music\\a.mp3", L"\\\\nas\\music\\a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"http://radio.example/stream", L"http://radio.example/stream"},
      {L"C:\\Winamp\\winamp.m3u", L"a.mp3", L"C:\\Winamp\\a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"Music\\a.mp3", L"C:\\Winamp\\Music\\a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"..\\Music\\a.mp3", L"C:\\Winamp\\..\\Music\\a.mp3"},
      {L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\winamp.m3u", L"a.mp3",
       L"C:\\Users\\me\\AppData\\Roaming\\Winamp\\a.mp3"},
      {L"C:/Winamp/winamp.m3u", L"a.mp3", L"C:/Winamp/a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"\\Music\\a.mp3", L"C:\\Music\\a.mp3"},
      {L"\\\\nas\\share\\lists\\winamp.m3u", L"\\Music\\a.mp3", L"\\\\nas\\share\\Music\\a.mp3"},
      {L"\\\\nas\\share\\lists\\winamp.m3u", L"a.mp3", L"\\\\nas\\share\\lists\\a.mp3"},
      {L"C:\\Winamp\\winamp.m3u", L"E:a.mp3", L"E:a.mp3"},
      {L"winamp.m3u", L"a.mp3", L"a.mp3"},
      {L"winamp.m3u", L"\\Music\\a.mp3", L"\\Music\\a.mp3"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrackFilePath(c.playlist, c.entry), c.path) << testing::PrintToString(std::wstring(c.entry));
}

}  // namespace
}  // namespace zelvar
