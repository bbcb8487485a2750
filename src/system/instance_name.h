#pragma once
// The name under which a running copy marks itself in the global atom table: "OnlyOne"
// and the first 20 characters of the application title.
#include <string>
#include <string_view>

namespace zelvar {

std::wstring InstanceName(std::wstring_view title);

}  // namespace zelvar
