/*
 * Checks the hotkey file format. SplitLines and SlotsFromLines read bytes into the thirteen slots
 * by line position, and LinesFromSlots and JoinLines write them back. Key names come from a US
 * English key-name table in which one key is renamed to a non-ASCII letter that passes through the
 * Latin-1 code page.
 */
#include "hotkeys/hotkey_file.h"

#include <gtest/gtest.h>

#include "platform/latin1_code_page.h"
#include "platform/text_lines.h"
#include "stand_in_key_names.h"

namespace zelvar {
namespace {

constexpr HotkeyValue kF10 = 121;
constexpr HotkeyValue kF8 = 119;
constexpr HotkeyValue kAltQ = kAltBit | 'Q';
constexpr HotkeyValue kEnd = 35;
constexpr HotkeyValue kOAcute = 222;  // the key a layout of the test names "Ó"

class HotkeyFileTest : public testing::Test {
 protected:
  HotkeySlots Read(std::string_view bytes) const { return SlotsFromLines(SplitLines(bytes), text_, codePage_); }
  std::string Write(const HotkeySlots& slots) const { return JoinLines(LinesFromSlots(slots, text_, codePage_)); }

  // The new name's Latin-1 byte is 0xD3, which the cases below expect in the file bytes.
  StandInKeyNames keys_ = StandInKeyNames::UsEnglish().Rename(kOAcute, L"\u00D3");
  // keys_ is declared before text_, so it is constructed first and text_ is built from a finished
  // table.
  HotkeyText text_{keys_};
  Latin1CodePage codePage_;
};

std::string Lines(int count, const std::string& line = "F10") {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += line + "\r\n";
  return bytes;
}

HotkeySlots AllSlots(HotkeyValue value) {
  HotkeySlots slots;
  slots.fill(value);
  return slots;
}

// Line n fills slot n. Missing lines leave slots at 0, lines past the thirteenth are ignored, and
// a line that does not parse gives 0 for its own slot only; a Win modifier read from a file is
// kept.
TEST_F(HotkeyFileTest, ReadsTheThirteenSlotsByPosition) {
  HotkeySlots withStop = AllSlots(0);
  withStop[2] = kCtrlBit | kAltBit | kEnd;
  HotkeySlots twelve = AllSlots(kF10);
  twelve[12] = 0;
  HotkeySlots secondOnly = AllSlots(0);
  secondOnly[1] = kF8;
  HotkeySlots winOnFirst = AllSlots(0);
  winOnFirst[0] = kWinBit | kAltBit | 'A';
  HotkeySlots codePageKey = AllSlots(0);
  codePageKey[0] = kAltBit | kOAcute;

  const struct {
    const char* name;
    std::string bytes;
    HotkeySlots slots;
  } cases[] = {
      {"0 bytes: no combination anywhere", "", AllSlots(0)},
      {"12 lines: the thirteenth slot has none", Lines(12), twelve},
      {"14 lines: the fourteenth is not read", Lines(13) + "Alt+Q\r\n", AllSlots(kF10)},
      {"line 3 Ctrl+Alt+End", "\r\n\r\nCtrl+Alt+End\r\n" + Lines(10, ""), withStop},
      {"a word that names no modifier", Lines(13, "Hyper+Q"), AllSlots(0)},
      {"a Win line", "Alt+Win+A\r\n", winOnFirst},
      {"lone LF and no last line end", "\nF8", secondOnly},
      {"a key name in the code page", "Alt+\xD3\r\n", codePageKey},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.bytes), c.slots) << c.name;
}

// Every slot gets a line ending in CR LF, the last one too, and an empty slot writes an empty
// line, so an all-empty set is thirteen bare CR LFs; reading the output back must give the same
// slots.
TEST_F(HotkeyFileTest, WritesThirteenLinesWithCrLfAfterEachAndEmptyLinesForNone) {
  HotkeySlots slots = AllSlots(0);
  slots[0] = kF10;
  slots[4] = kAltQ;
  slots[12] = kAltBit | kOAcute;
  EXPECT_EQ(Write(slots), "F10\r\n\r\n\r\n\r\nAlt+Q\r\n" + Lines(7, "") + "Alt+\xD3\r\n");
  EXPECT_EQ(Write(AllSlots(0)), Lines(13, ""));
  EXPECT_EQ(Read(Write(slots)), slots);
}

}  // namespace
}  // namespace zelvar
