/*
 * Implements RunKeys on the Run key under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER. Each call opens
 * the key with only the right it needs and wraps the handle in UniqueRegKey at once. Any status
 * other than ERROR_SUCCESS becomes the system's message text.
 */
#include "system/run_keys_win.h"

#include <windows.h>

#include "platform/system_message_win.h"
#include "platform/unique_handle.h"

namespace zelvar {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

HKEY RootOf(RunHive hive) { return hive == RunHive::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

std::optional<std::wstring> Failure(LSTATUS status) {
  if (status == ERROR_SUCCESS) return std::nullopt;
  // Registry status codes are system error numbers, so the message for that number serves as the
  // reason shown to the user.
  return SystemMessage(static_cast<unsigned long>(status));
}

}  // namespace

bool RegistryRunKeys::HasValue(RunHive hive, const std::wstring& name) {
  HKEY opened = nullptr;
  // A key that cannot be opened, whether missing or refused, counts as holding no value.
  if (::RegOpenKeyExW(RootOf(hive), kRunKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
  const UniqueRegKey key(opened);
  // With null buffers the call only tells whether the value exists; neither its type nor its data
  // is read.
  return ::RegQueryValueExW(key.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<std::wstring> RegistryRunKeys::Write(RunHive hive, const std::wstring& name, const std::wstring& data) {
  HKEY opened = nullptr;
  // RegCreateKeyExW opens the key when it exists and creates it when it does not, so a write also
  // works in a hive that has no Run key yet.
  if (const auto failure = Failure(::RegCreateKeyExW(RootOf(hive), kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                                     &opened, nullptr))) {
    return failure;
  }
  const UniqueRegKey key(opened);
  // REG_SZ data is sized in bytes, including the terminating zero: a 10-character quoted path
  // takes (10 + 1) * 2 = 22 bytes.
  const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  return Failure(::RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                  bytes));
}

std::optional<std::wstring> RegistryRunKeys::Delete(RunHive hive, const std::wstring& name) {
  HKEY opened = nullptr;
  // Opened rather than created: with no key there is nothing to delete, and the open's status is
  // returned.
  if (const auto failure = Failure(::RegOpenKeyExW(RootOf(hive), kRunKey, 0, KEY_SET_VALUE, &opened))) return failure;
  const UniqueRegKey key(opened);
  return Failure(::RegDeleteValueW(key.get(), name.c_str()));
}

}  // namespace zelvar
