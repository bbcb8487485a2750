/*
 * Splits raw fuzz input into parts at separator lines and turns bytes into UTF-16 text. FuzzParts
 * holds only a view of the input, so the input must outlive every part it returns.
 */
#include "fuzz/fuzz_input.h"

#include <charconv>

namespace zelvar {
namespace {

constexpr std::string_view kSeparator = "\n----\n";

}  // namespace

FuzzParts::FuzzParts(const std::uint8_t* data, std::size_t size)
    : rest_(reinterpret_cast<const char*>(data), size) {}

std::string_view FuzzParts::Next() {
  const std::size_t end = rest_.find(kSeparator);
  const std::string_view part = rest_.substr(0, end);
  // With no separator left, the whole rest becomes the part and `rest_` empties, so later calls
  // return empty parts.
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + kSeparator.size());
  return part;
}

std::wstring WideText(std::string_view bytes) {
  std::wstring text;
  if (bytes.starts_with("\xFF\xFE")) {
    // A trailing odd byte is dropped: "\xFF\xFE\x41\x00\x42" gives L"A".
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  for (const char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return text;
}

int NumberOf(std::string_view part, int fallback) {
  int number = fallback;
  // from_chars leaves `number` untouched when no digit leads or the value overflows, so `fallback`
  // stays. A leading '+' or blank also gives the fallback.
  std::from_chars(part.data(), part.data() + part.size(), number);
  return number;
}

}  // namespace zelvar
