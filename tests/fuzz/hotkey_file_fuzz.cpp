// The hotkey file "HotKeys.dat": read as at start-up, written back, read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/stand_in_key_names.h"
#include "platform/latin1_code_page.h"
#include "platform/text_lines.h"

using namespace zelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const StandInKeyNames keys = StandInKeyNames::UsEnglish();
  static const HotkeyText text(keys);
  const Latin1CodePage codePage;

  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const HotkeySlots slots = SlotsFromLines(SplitLines(file), text, codePage);
  const std::vector<std::string> written = LinesFromSlots(slots, text, codePage);
  FUZZ_CHECK(written.size() == kHotkeySlotCount);

  // A slot saved is read back as itself, or as no combination; never as another one.
  const HotkeySlots readBack = SlotsFromLines(SplitLines(JoinLines(written)), text, codePage);
  for (std::size_t i = 0; i < kHotkeySlotCount; ++i) {
    FUZZ_CHECK(readBack[i] == slots[i] || readBack[i] == 0);
  }
  return 0;
}
