#pragma once
// The system's ANSI code page, the one the text files are written in.
#include "platform/code_page.h"
#include "platform/text_codec.h"

namespace zelvar {

class SystemCodePage final : public CodePage {
 public:
  std::wstring ToWide(std::string_view bytes) const override { return AnsiToWide(bytes); }
  std::string ToBytes(std::wstring_view text) const override { return WideToAnsi(text); }
};

}  // namespace zelvar
