/*
 * Checks IsReadableTrackFilePath on ordinary, device and overlong paths, giving one expectation
 * per path and printing the path on failure.
 */
#include "player/readable_track_file.h"

#include <string>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(ReadableTrackFile, DevicesAndOverlongPathsAreNotOpened) {
  // The 3 characters of the drive prefix plus the 4 of the extension make up the 7 subtracted. The
  // ASSERT stops the test if that sum is off, because the one-longer case below depends on it.
  const std::wstring longest = L"C:\\" + std::wstring(kLongestTrackPath - 7, L'a') + L".mp3";
  ASSERT_EQ(longest.size(), kLongestTrackPath);
  // Reserved device names in the last component are refused with or without an extension, in any
  // letter case, and with a trailing blank or colon. Names that only begin with one, and folders
  // of such names, are accepted. Device-namespace and verbatim-prefix paths are refused.
  const struct {
    std::wstring path;
    bool readable;
  } cases[] = {
      {L"C:\\Music\\a.mp3", true},
      {L"\\\\nas\\music\\a.mp3", true},
      {L"a.mp3", true},
      {L"C:\\Music\\Console.mp3", true},
      {L"C:\\Music\\COM10.mp3", true},
      {L"C:\\Music\\NULL.mp3", true},
      {L"C:\\Music\\CON\\a.mp3", true},  // a folder of that name opens nothing
      {longest, true},
      {L"", false},
      {longest + L"3", false},
      {L"C:\\" + std::wstring(300, L'a') + L".mp3", false},
      {L"C:\\Music\\CON", false},
      {L"C:\\Music\\con", false},
      {L"CON", false},
      {L"C:CON", false},
      {L"C:\\Music\\nul.mp3", false},
      {L"C:/Music/Aux.tar.gz", false},
      {L"C:\\Music\\PRN:", false},
      {L"C:\\Music\\COM1", false},
      {L"C:\\Music\\com9.wav", false},
      {L"C:\\Music\\LPT2 .wav", false},
      {L"C:\\Music\\COM\u00B9", false},
      {L"C:\\Music\\CONIN$", false},
      {L"C:\\Music\\conout$.mp3", false},
      {L"\\\\.\\NUL", false},
      {L"\\\\.\\pipe\\player", false},
      {L"//./COM1", false},
      {L"\\\\?\\C:\\Music\\a.mp3", false},
      {L"\\??\\C:\\Music\\a.mp3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsReadableTrackFilePath(c.path), c.readable) << testing::PrintToString(c.path);
  }
}

}  // namespace
}  // namespace zelvar
