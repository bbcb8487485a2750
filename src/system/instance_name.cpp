/*
 * Builds the atom name from a fixed prefix and the title's first 20 characters.
 */
#include "system/instance_name.h"

namespace zelvar {

std::wstring InstanceName(std::wstring_view title) {
  constexpr std::size_t kTitleCharacters = 20;
  return L"OnlyOne" + std::wstring(title.substr(0, kTitleCharacters));
}

}  // namespace zelvar
