/*
 * Keeps Run values in a map keyed by hive and name. A hive listed in refusing turns each Write and
 * Delete into the fixed refusal text and leaves values unchanged.
 */
#include "system/stand_in_run_keys.h"

namespace zelvar {

bool StandInRunKeys::HasValue(RunHive hive, const std::wstring& name) { return values.contains({hive, name}); }

std::optional<std::wstring> StandInRunKeys::Write(RunHive hive, const std::wstring& name, const std::wstring& data) {
  if (refusing.contains(hive)) return kRefusal;
  values[{hive, name}] = data;
  return std::nullopt;
}

std::optional<std::wstring> StandInRunKeys::Delete(RunHive hive, const std::wstring& name) {
  if (refusing.contains(hive)) return kRefusal;
  values.erase({hive, name});
  return std::nullopt;
}

}  // namespace zelvar
