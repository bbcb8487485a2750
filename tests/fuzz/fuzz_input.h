#pragma once
// What a fuzz target makes of its input: the parts it hands to a reader, and texts in
// the UTF-16 the Windows side reads. Hand-made seeds stay plain text files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvar {

// The parts stand between lines that hold "----" alone (LF line ends); the last part
// runs to the input's end. A part the input lacks is empty.
class FuzzParts {
 public:
  FuzzParts(const std::uint8_t* data, std::size_t size);

  std::string_view Next();

 private:
  std::string_view rest_;
};

// UTF-16 little-endian after an FF FE mark, else each byte one character (ISO 8859-1,
// the tests' stand-in for the system's code page): how the profile functions take an
// ini file, and a way for the fuzzer to reach every UTF-16 unit.
std::wstring WideText(std::string_view bytes);

// The leading decimal number of a part, or `fallback` when it begins with none.
int NumberOf(std::string_view part, int fallback);

}  // namespace zelvar
