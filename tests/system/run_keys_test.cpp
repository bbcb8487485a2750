// The Run entry on the real registry of the test prefix, read back as Windows would read
// it at logon.
#include "system/run_keys_win.h"

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/unique_handle.h"
#include "system/run_entry.h"

namespace zelvar {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kName[] = L"ZelvarRunTest";

std::wstring ValueIn(HKEY root) {
  wchar_t data[512] = {};
  DWORD size = sizeof data;
  if (::RegGetValueW(root, kRunKey, kName, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) return {};
  return data;
}

// The machine's Run key as a normal user meets it on Windows: readable, not writable.
class ReadOnlyMachineRunKey {
 public:
  ReadOnlyMachineRunKey() {
    HKEY opened = nullptr;
    ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr, &opened,
                      nullptr);
    key_.reset(opened);
    DWORD size = 0;
    ::RegGetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, nullptr, &size);
    saved_.resize(size);
    ::RegGetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, saved_.data(), &size);
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    ::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr);
    ::RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, readOnly);
    ::LocalFree(readOnly);
  }
  ~ReadOnlyMachineRunKey() { ::RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, saved_.data()); }
  ReadOnlyMachineRunKey(const ReadOnlyMachineRunKey&) = delete;
  ReadOnlyMachineRunKey& operator=(const ReadOnlyMachineRunKey&) = delete;

 private:
  UniqueRegKey key_;
  std::vector<BYTE> saved_;
};

class RunKeysTest : public testing::Test {
 protected:
  void TearDown() override {
    ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kRunKey, kName);
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kName);
  }

  RegistryRunKeys keys;
  RunEntry entry{keys, kName};
};

TEST_F(RunKeysTest, ARegistrationIsTheQuotedPathAndAClickBackDeletesIt) {
  const std::wstring program = L"C:\\Program Files\\Zelvar\\Zelvar.exe";
  EXPECT_FALSE(entry.Registered());
  EXPECT_TRUE(entry.Register(program).registered);
  EXPECT_EQ(ValueIn(HKEY_LOCAL_MACHINE), L"\"" + program + L"\"");
  EXPECT_FALSE(entry.Unregister().registered);
  EXPECT_EQ(ValueIn(HKEY_LOCAL_MACHINE), L"");
}

TEST_F(RunKeysTest, AMachineKeyThatRefusesTheWriteLeavesItToTheUsersKey) {
  const ReadOnlyMachineRunKey readOnly;
  const RunEntryResult result = entry.Register(L"C:\\Zelvar\\Zelvar.exe");
  EXPECT_TRUE(result.registered);
  EXPECT_FALSE(result.error);
  EXPECT_EQ(ValueIn(HKEY_CURRENT_USER), L"\"C:\\Zelvar\\Zelvar.exe\"");
  EXPECT_EQ(ValueIn(HKEY_LOCAL_MACHINE), L"");
  EXPECT_TRUE(entry.Registered()) << "read with query rights, which the user has";
}

}  // namespace
}  // namespace zelvar
