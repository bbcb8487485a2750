/*
 * Registers and unregisters the program's Run value through RunKeys, trying the machine's key
 * before the user's. It reports what the registry holds afterwards, together with the last
 * refusal.
 */
#include "system/run_entry.h"

namespace zelvar {

bool RunEntry::Registered() {
  return keys_.HasValue(RunHive::Machine, name_) || keys_.HasValue(RunHive::User, name_);
}

RunEntryResult RunEntry::Register(const std::wstring& programPath) {
  if (Registered()) return {true, std::nullopt};
  // Quoted, so that a path with blanks cannot be read as a shorter program's.
  const std::wstring data = L"\"" + programPath + L"\"";
  std::optional<std::wstring> error = keys_.Write(RunHive::Machine, name_, data);
  // Only a refusal by the machine's key leads to the user's key. The user key's result replaces
  // the error, so a success there leaves none.
  if (error) error = keys_.Write(RunHive::User, name_, data);
  return {Registered(), error};
}

RunEntryResult RunEntry::Unregister() {
  std::optional<std::wstring> error;
  for (const RunHive hive : {RunHive::Machine, RunHive::User}) {
    if (!keys_.HasValue(hive, name_)) continue;
    // When both deletions are refused, the user key's reason is the one reported.
    if (std::optional<std::wstring> refused = keys_.Delete(hive, name_)) error = std::move(refused);
  }
  return {Registered(), error};
}

}  // namespace zelvar
