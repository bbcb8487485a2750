#pragma once
// The text files are 8-bit text in the system's ANSI code page; the user interface is
// UTF-16. These convert at that boundary.
#include <string>
#include <string_view>

namespace zelvar {

std::wstring AnsiToWide(std::string_view text);
// Characters the code page cannot hold become its default character.
std::string WideToAnsi(std::wstring_view text);

}  // namespace zelvar
