/*
 * Tests IsDeviceName on paths whose last part is a reserved device name in any case, with an
 * extension, trailing blank or colon, forward slashes, drive-relative form or superscript digit,
 * and on near misses that are not devices.
 */
#include "platform/device_name.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

TEST(IsDeviceName, KnowsTheReservedNamesInEveryDisguise) {
  const struct {
    const wchar_t* path;
    bool device;
  } cases[] = {
      {L"NUL", true},
      {L"C:\\Zelvar\\con", true},
      {L"C:\\Zelvar\\Aux.dat", true},
      {L"C:\\Zelvar\\COM1", true},
      {L"lpt9.txt", true},
      {L"C:\\Zelvar\\nul .dat", true},
      {L"C:/Zelvar/prn", true},
      {L"conout$", true},
      {L"C:\\Zelvar\\PRN:", true},
      {L"C:AUX", true},
      {L"C:\\Zelvar\\COM\u00B2.dat", true},
      {L"C:\\Zelvar\\HotKeys.dat", false},
      {L"C:\\CON\\HotKeys.dat", false},  // a folder of that name is only a folder
      {L"COM0", false},
      {L"COM10", false},
      {L"console.dat", false},
      {L"NULL", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDeviceName(c.path), c.device) << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
}  // namespace zelvar
