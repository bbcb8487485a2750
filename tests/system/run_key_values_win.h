#pragma once
// The registry's Run keys as Windows reads them at logon, seen from a test: the values
// read back, and the machine's key made as a normal user meets it on Windows.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/unique_handle.h"

namespace zelvar::test {

inline constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The value's text in the Run key of `root`; nothing when there is no such value.
std::optional<std::wstring> RunValue(HKEY root, const wchar_t* name);
void SetRunValue(HKEY root, const wchar_t* name, const std::wstring& text);
// From both keys.
void DeleteRunValues(const wchar_t* name);

// While it lives, the machine's Run key grants reading and nothing else, as on Windows
// for a normal user; the registry here enforces a key's security as Windows does.
class ReadOnlyMachineRunKey {
 public:
  ReadOnlyMachineRunKey();
  ~ReadOnlyMachineRunKey();
  ReadOnlyMachineRunKey(const ReadOnlyMachineRunKey&) = delete;
  ReadOnlyMachineRunKey& operator=(const ReadOnlyMachineRunKey&) = delete;

 private:
  UniqueRegKey key_;
  std::vector<BYTE> saved_;
};

}  // namespace zelvar::test
