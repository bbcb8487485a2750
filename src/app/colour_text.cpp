/*
 * Converts MiniMode colours between settings-file text and 32-bit values. Reading tries, in turn,
 * a case-blind name from the table, then "$" with hexadecimal digits, then a signed decimal.
 * Writing prefers the table's name and falls back to "$" and eight hex digits, so a named value
 * comes back out as that name in the table's spelling.
 */
#include "app/colour_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "app/decimal_text.h"

namespace zelvar {
namespace {

struct NamedColour {
  std::string_view name;
  Colour value;
};

// In the order a value is looked up: where two names shared a value the first would win.
constexpr std::array<NamedColour, 49> kNames{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", 0x8000000A},
    {"clActiveCaption", 0x80000002},
    {"clAppWorkSpace", 0x8000000C},
    {"clBackground", 0x80000001},
    {"clBtnFace", 0x8000000F},
    {"clBtnHighlight", 0x80000014},
    {"clBtnShadow", 0x80000010},
    {"clBtnText", 0x80000012},
    {"clCaptionText", 0x80000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0x8000001B},
    {"clGradientInactiveCaption", 0x8000001C},
    {"clGrayText", 0x80000011},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clInactiveBorder", 0x8000000B},
    {"clInactiveCaption", 0x80000003},
    {"clInactiveCaptionText", 0x80000013},
    {"clInfoBk", 0x80000018},
    {"clInfoText", 0x80000017},
    {"clMenu", 0x80000004},
    {"clMenuText", 0x80000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0x80000000},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clWindowText", 0x80000008},
}};

// Only ASCII letters fold: the names are ASCII, and a byte above 0x7F matches no name.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares bytes after ASCII folding; names of different length never match, so "clred" matches
// "clRed" but "clRed " does not.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

std::optional<Colour> ReadHex(std::string_view digits) {
  Colour value = 0;
  const char* end = digits.data() + digits.size();
  // Parses unsigned base-16 digits of either case, with no sign, prefix or blank. So "$" alone,
  // "$-1" and "$100000000" (which overflows 32 bits) all give no value.
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Colour> ReadColourText(std::string_view text) {
  for (const NamedColour& named : kNames) {
    if (SameName(text, named.name)) return named.value;
  }
  // Names are tried first, so "clRed" never reaches the number parsers; "$FF" gives 0x000000FF.
  if (text.starts_with('$')) return ReadHex(text.substr(1));
  // A negative number is the colour of its 32 bits, as "$" with eight digits would be.
  if (const std::optional<int> number = ReadDecimal(text)) return static_cast<Colour>(*number);
  return std::nullopt;
}

std::string ColourText(Colour colour) {
  for (const NamedColour& named : kNames) {
    // The first match wins, so 255 is written back as "clRed" even when it was read as "$FF".
    if (named.value == colour) return std::string(named.name);
  }
  char text[10];
  // Ten bytes hold "$", eight digits and the terminator; 0x12345678 becomes "$12345678".
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
  return text;
}

}  // namespace zelvar
