#pragma once
// Key names from the keyboard layout active for the calling thread at each call.
#include "hotkeys/key_name_source.h"

namespace zelvar {

class LayoutKeyNameSource final : public KeyNameSource {
 public:
  std::wstring KeyName(std::uint8_t virtualKey) const override;
};

}  // namespace zelvar
