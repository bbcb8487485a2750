#pragma once
// The files' lines are bytes in the system's code page; what the program shows and
// parses is UTF-16. Code that crosses between them takes a code page, so that tests
// away from Windows can name one.
#include <string>
#include <string_view>

namespace zelvar {

class CodePage {
 public:
  virtual ~CodePage() = default;
  virtual std::wstring ToWide(std::string_view bytes) const = 0;
  // Characters the code page cannot hold become its default character.
  virtual std::string ToBytes(std::wstring_view text) const = 0;
};

}  // namespace zelvar
