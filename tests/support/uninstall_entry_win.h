#pragma once
// The player's uninstall entry, as the player's installer writes it, in one view of
// HKEY_LOCAL_MACHINE; what was there before is put back when the entry ends.
#include <windows.h>

#include <optional>
#include <string>

namespace zelvar::test_support {

inline constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Winamp";

// The 32-bit view is where the real (32-bit) installer's entry lands on 64-bit Windows.
enum class RegistryView : REGSAM { k32Bit = KEY_WOW64_32KEY, k64Bit = KEY_WOW64_64KEY };

class UninstallEntry {
 public:
  // Sets "UninstallString"; throws std::runtime_error when the registry refuses.
  UninstallEntry(RegistryView view, const std::wstring& uninstallString);
  ~UninstallEntry();
  UninstallEntry(const UninstallEntry&) = delete;
  UninstallEntry& operator=(const UninstallEntry&) = delete;

 private:
  REGSAM view_;
  bool createdKey_ = false;
  std::optional<std::wstring> previous_;
};

}  // namespace zelvar::test_support
