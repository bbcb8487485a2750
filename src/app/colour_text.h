#pragma once
// The settings file keeps the MiniMode panel's colours as text: a colour name such as
// "clLime", or a number. Names stand for RGB values and for system colours, which the
// screen resolves only when it paints, so a value travels through the program as the
// raw 32-bit number and a "clBtnFace" read comes back out as "clBtnFace".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// 0x00BBGGRR, or a system colour 0x800000nn, or one of the special values clNone and
// clDefault.
using Colour = std::uint32_t;

// A name of the colour table in any letter case, a decimal integer or "$" and
// hexadecimal digits; nothing else, and no blanks around it.
std::optional<Colour> ReadColourText(std::string_view text);

// The colour's name where it has one, else "$" and eight upper-case hexadecimal digits.
std::string ColourText(Colour colour);

}  // namespace zelvar
