#pragma once
// The two Run keys in memory; a hive can refuse writes and deletions as the registry
// does a normal user's writes to the machine's key.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "system/run_entry.h"

namespace zelvar {

class StandInRunKeys final : public RunKeys {
 public:
  static constexpr wchar_t kRefusal[] = L"Access is denied.";

  std::map<std::pair<RunHive, std::wstring>, std::wstring> values;
  std::set<RunHive> refusing;

  bool HasValue(RunHive hive, const std::wstring& name) override;
  std::optional<std::wstring> Write(RunHive hive, const std::wstring& name, const std::wstring& data) override;
  std::optional<std::wstring> Delete(RunHive hive, const std::wstring& name) override;
};

}  // namespace zelvar
