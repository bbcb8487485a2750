/*
 * Sets one test value, "UninstallString", under kUninstallKey in HKEY_LOCAL_MACHINE for as long as
 * an UninstallEntry lives, in the 32-bit or 64-bit registry view the caller picks. The constructor
 * opens or creates the key and notes which happened. It saves any REG_SZ value already there, then
 * writes the new one. The destructor undoes this: it deletes a key it created, otherwise puts the
 * saved value back or deletes the value when none was saved.
 */
#include "support/uninstall_entry_win.h"

#include <stdexcept>

#include "platform/unique_handle.h"

namespace zelvar::test_support {
namespace {

constexpr wchar_t kValueName[] = L"UninstallString";

// Asks once for the type and size, then reads into a buffer of that size. A value of any type but
// REG_SZ counts as absent, so the destructor later deletes it rather than restoring it.
std::optional<std::wstring> StringValue(HKEY key) {
  DWORD type = 0;
  DWORD bytes = 0;
  if (::RegQueryValueExW(key, kValueName, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (::RegQueryValueExW(key, kValueName, nullptr, nullptr, reinterpret_cast<BYTE*>(value.data()),
                         &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The second read reports the bytes it copied, which can be fewer than the first call gave.
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

LSTATUS SetStringValue(HKEY key, const std::wstring& value) {
  // The size passed counts the terminating null, so "abc" is written as 8 bytes.
  return ::RegSetValueExW(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

UniqueRegKey CreateEntry(REGSAM view, DWORD* disposition) {
  HKEY key = nullptr;
  const LSTATUS status =
      ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE | view, nullptr, &key, disposition);
  if (status != ERROR_SUCCESS) {
    throw std::runtime_error("cannot open the uninstall key, error " + std::to_string(status));
  }
  return UniqueRegKey(key);
}

}  // namespace

UninstallEntry::UninstallEntry(RegistryView view, const std::wstring& uninstallString)
    : view_(static_cast<REGSAM>(view)) {
  DWORD disposition = 0;
  const UniqueRegKey key = CreateEntry(view_, &disposition);
  // Read before the write below, so the destructor knows whether it owns the whole key.
  createdKey_ = disposition == REG_CREATED_NEW_KEY;
  previous_ = StringValue(key.get());
  if (const LSTATUS status = SetStringValue(key.get(), uninstallString); status != ERROR_SUCCESS) {
    throw std::runtime_error("cannot write the uninstall string, error " + std::to_string(status));
  }
}

UninstallEntry::~UninstallEntry() {
  if (createdKey_) {
    ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, view_, 0);
    return;
  }
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_SET_VALUE | view_, &opened) !=
      ERROR_SUCCESS) {
    return;  // gone already: nothing to put back
  }
  const UniqueRegKey key(opened);
  if (previous_) {
    SetStringValue(key.get(), *previous_);
  } else {
    ::RegDeleteValueW(key.get(), kValueName);
  }
}

}  // namespace zelvar::test_support
