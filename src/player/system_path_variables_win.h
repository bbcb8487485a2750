#pragma once
// What folder names in "paths.ini" refer to, as this system answers.
#include <optional>
#include <string>
#include <string_view>

#include "player/paths_ini.h"

namespace zelvar {

// Nothing when the variable is not set.
std::optional<std::wstring> EnvironmentVariable(std::wstring_view name);

class SystemPathVariables final : public PathVariables {
 public:
  std::optional<std::wstring> Environment(std::wstring_view name) const override;
  std::optional<std::wstring> KnownFolder(int csidl) const override;
};

}  // namespace zelvar
