/*
 * Test helpers that read, write and delete a named string value under kRunKey in either root.
 * ReadOnlyMachineRunKey, while it lives, replaces the machine Run key's DACL with one given in
 * SDDL and writes the saved one back when it ends.
 */
#include "system/run_key_values_win.h"

#include <sddl.h>

namespace zelvar::test {

// Calls once for the size and once for the text. RRF_RT_REG_SZ makes a value of another type count
// as absent.
std::optional<std::wstring> RunValue(HKEY root, const wchar_t* name) {
  DWORD size = 0;
  if (::RegGetValueW(root, kRunKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (::RegGetValueW(root, kRunKey, name, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The size includes the terminator: "ab" is 6 bytes, 3 characters, trimmed to 2.
  text.resize(size / sizeof(wchar_t) - 1);
  return text;
}

void SetRunValue(HKEY root, const wchar_t* name, const std::wstring& text) {
  ::RegSetKeyValueW(root, kRunKey, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void DeleteRunValues(const wchar_t* name) {
  // Deletes the value from both roots, whether or not each one holds it.
  for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) ::RegDeleteKeyValueW(root, kRunKey, name);
}

ReadOnlyMachineRunKey::ReadOnlyMachineRunKey() {
  HKEY opened = nullptr;
  ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr, &opened, nullptr);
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

ReadOnlyMachineRunKey::~ReadOnlyMachineRunKey() {
  ::RegSetKeySecurity(key_.get(), DACL_SECURITY_INFORMATION, saved_.data());
}

}  // namespace zelvar::test
