/*
 * Checks both directions of the colour text form: reading takes a name in any letter case, a "$"
 * hex value or a decimal number and refuses anything else, and writing gives the name where one
 * exists, else "$" and eight upper-case hex digits.
 */
#include "app/colour_text.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// Values must fit 32 bits, so "$100000000" is refused. Decimal "4294967295" is refused even though
// "-1" reads as 0xFFFFFFFF. Surrounding spaces, a "0x" prefix and a signed hex value are all
// refused.
TEST(ColourText, ReadsNamesInAnyCaseAndNumbersAndRefusesTheRest) {
  const struct {
    std::string_view text;
    std::optional<Colour> colour;
  } cases[] = {
      {"clLime", 0x0000FF00},
      {"CLLIME", 0x0000FF00},
      {"clbtnface", 0x8000000F},
      {"cl3DDkShadow", 0x80000015},
      {"$0080FF00", 0x0080FF00},
      {"$ff", 0x000000FF},
      {"$FFFFFFFF", 0xFFFFFFFF},
      {"65280", 0x0000FF00},
      {"-1", 0xFFFFFFFF},
      {"junk", std::nullopt},
      {"", std::nullopt},
      {"$", std::nullopt},
      {"$100000000", std::nullopt},
      {"4294967295", std::nullopt},
      {"$-1", std::nullopt},
      {"0x10", std::nullopt},
      {" clLime", std::nullopt},
      {"clLime ", std::nullopt},
      {"12 ", std::nullopt},
      {"cl\xC9ime", std::nullopt},
  };
  // Streaming the text into the failure message shows which case failed.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadColourText(c.text), c.colour) << c.text;
  }
}

TEST(ColourText, WritesTheNameWhereThereIsOneElseEightHexDigits) {
  const struct {
    Colour colour;
    std::string_view text;
  } cases[] = {
      {0x0000FF00, "clLime"},
      {0x00000000, "clBlack"},
      {0x8000000F, "clBtnFace"},
      {0x1FFFFFFF, "clNone"},
      {0x0080FF00, "$0080FF00"},
      {0x00abcdef, "$00ABCDEF"},
      {0x8000001D, "$8000001D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourText(c.colour), c.text);
    // Reading the written text back must give the same colour, so every form the writer makes is
    // one the reader accepts.
    EXPECT_EQ(ReadColourText(ColourText(c.colour)), c.colour) << c.text;
  }
}

}  // namespace
}  // namespace zelvar
