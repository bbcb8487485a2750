#pragma once
// The settings, hotkey and language files are lists of lines of 8-bit bytes in the
// system's code page. Lines stay bytes from the file to the file again, so a line the
// program does not understand (or whose bytes the code page does not define) goes back
// out exactly as it came; only what is shown is converted.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar {

// CR LF, a lone CR and a lone LF each end a line; text after the last line end is one
// more line. NUL bytes are dropped, and nothing after them is lost.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line, the last one too, followed by CR LF.
std::string JoinLines(std::span<const std::string> lines);

}  // namespace zelvar
