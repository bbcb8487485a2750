// The Run entry on the real registry of the test prefix, read back as Windows would read
// it at logon.
#include "system/run_keys_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "system/run_entry.h"
#include "system/run_key_values_win.h"

namespace zelvar {
namespace {

using test::ReadOnlyMachineRunKey;
using test::RunValue;

// The value name both tests write under; TearDown deletes it from both Run keys, so a failing case
// leaves nothing behind for the next.
constexpr wchar_t kName[] = L"ZelvarRunTest";

class RunKeysTest : public testing::Test {
 protected:
  void TearDown() override { test::DeleteRunValues(kName); }

  RegistryRunKeys keys;
  // Declared after keys, so keys is already constructed when entry is built from it.
  RunEntry entry{keys, kName};
};

TEST_F(RunKeysTest, ARegistrationIsTheQuotedPathAndAClickBackDeletesIt) {
  const std::wstring program = L"C:\\Program Files\\Zelvar\\Zelvar.exe";
  EXPECT_FALSE(entry.Registered());
  EXPECT_TRUE(entry.Register(program).registered);
  // The stored text wraps the path in double quotes, one at each end, so the value here reads
  // "C:\Program Files\Zelvar\Zelvar.exe" with its quotes.
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), L"\"" + program + L"\"");
  EXPECT_FALSE(entry.Unregister().registered);
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
}

TEST_F(RunKeysTest, AMachineKeyThatRefusesTheWriteLeavesItToTheUsersKey) {
  // Made before the registration, so Register meets a machine key that refuses the write and has
  // to fall back to the user's key.
  const ReadOnlyMachineRunKey readOnly;
  const RunEntryResult result = entry.Register(L"C:\\Zelvar\\Zelvar.exe");
  EXPECT_TRUE(result.registered);
  EXPECT_FALSE(result.error);
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER, kName), L"\"C:\\Zelvar\\Zelvar.exe\"");
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
  EXPECT_TRUE(entry.Registered()) << "read with query rights, which the user has";
}

}  // namespace
}  // namespace zelvar
