#pragma once
// The "Run" keys of the machine and of the user in the registry. Reads ask for query
// rights only and writes for set-value rights only, so a normal user can read the
// machine's key and is refused only where Windows refuses him.
#include "system/run_entry.h"

namespace zelvar {

class RegistryRunKeys final : public RunKeys {
 public:
  bool HasValue(RunHive hive, const std::wstring& name) override;
  std::optional<std::wstring> Write(RunHive hive, const std::wstring& name, const std::wstring& data) override;
  std::optional<std::wstring> Delete(RunHive hive, const std::wstring& name) override;
};

}  // namespace zelvar
