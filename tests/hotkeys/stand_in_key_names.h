#pragma once
// A keyboard layout for tests away from Windows: names virtual keys from a table.
#include <array>
#include <string>

#include "hotkeys/key_name_source.h"

namespace zelvar {

class StandInKeyNames final : public KeyNameSource {
 public:
  // Names keys as Windows' US English layout does, media keys included (through the
  // one-letter names the layout gives some of them and the fixed names that replace
  // those).
  static StandInKeyNames UsEnglish();

  // For layouts that differ from US English in a few names.
  StandInKeyNames& Rename(std::uint8_t virtualKey, std::wstring name);

  std::wstring KeyName(std::uint8_t virtualKey) const override;

 private:
  std::array<std::wstring, 256> names_;
};

}  // namespace zelvar
