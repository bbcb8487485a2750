#pragma once
// A code page for tests away from Windows: ISO 8859-1, whose bytes are the first 256
// characters of UTF-16; anything beyond becomes "?", as a code page's default character.
#include "platform/code_page.h"

namespace zelvar {

class Latin1CodePage final : public CodePage {
 public:
  std::wstring ToWide(std::string_view bytes) const override {
    std::wstring text;
    for (const char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
  }
  std::string ToBytes(std::wstring_view text) const override {
    std::string bytes;
    for (const wchar_t c : text) bytes.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return bytes;
  }
};

}  // namespace zelvar
