/*
 * Checks the program's icon resource 1: its group directory must list a picture for each tray size
 * from 16 to 48 pixels, and LoadSmallIcon must load the small-icon size that a DPI calls for.
 * IconWidth reads the width of a loaded icon from its mask bitmap and deletes the bitmaps that
 * GetIconInfo hands to the caller.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/icon.h"

namespace zelvar {
namespace {

int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  ::GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
  ::DeleteObject(info.hbmMask);
  // An icon without colour has no colour bitmap, so it is deleted only when present.
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  return bitmap.bmWidth;
}

// The widths of the pictures in the program's icon resource, from its group directory.
std::vector<int> PictureWidths() {
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (!found) return {};
  const auto* bytes = static_cast<const unsigned char*>(::LockResource(::LoadResource(module, found)));
  WORD count = 0;
  // The entry count follows two 16-bit words, at byte offset 4; memcpy reads it with no need for
  // alignment.
  std::memcpy(&count, bytes + 4, sizeof count);
  std::vector<int> widths;
  // A 6-byte header comes before the 14-byte entries, and the first byte of each entry is its
  // width, where 0 stands for 256.
  constexpr int kHeader = 6, kEntry = 14;
  for (int index = 0; index < count; ++index) {
    const int width = bytes[kHeader + index * kEntry];
    widths.push_back(width == 0 ? 256 : width);
  }
  return widths;
}

TEST(ProgramIcon, CarriesAPictureForEveryTraySizeFrom100To200PercentScaling) {
  const std::vector<int> widths = PictureWidths();
  for (const int size : {16, 20, 24, 32, 40, 48}) {
    EXPECT_NE(std::find(widths.begin(), widths.end(), size), widths.end()) << size;
  }
}

TEST(ProgramIcon, LoadsTheSmallIconSizeOfEachScaling) {
  const struct {
    UINT dpi;
    int pixels;
  } cases[] = {{96, 16}, {120, 20}, {144, 24}, {192, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const UniqueIcon icon = LoadSmallIcon(::GetModuleHandleW(nullptr), 1, c.dpi);
    ASSERT_TRUE(icon);
    EXPECT_EQ(IconWidth(icon.get()), c.pixels);
  }
  // A resource id with no icon gives an empty handle.
  EXPECT_FALSE(LoadSmallIcon(::GetModuleHandleW(nullptr), 999, 96));
}

}  // namespace
}  // namespace zelvar
