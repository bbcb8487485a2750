// The ID3v2 tag at the start of a track file, read as the lookup reads it: the header
// first, then at most the tag's length; and any bytes as the content of a text frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "player/id3v2_tag.h"
#include "player/id3v2_text.h"

using namespace zelvar;

namespace {

// What every decoded text must be: whole UTF-16, without the terminator that ended it.
bool IsWellFormedText(const std::wstring& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == 0 || c > 0xFFFF || (c >= 0xDC00 && c <= 0xDFFF)) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);

  const std::size_t length = Id3v2TagLength(file.substr(0, kId3v2HeaderSize));
  FUZZ_CHECK(length == 0 || length >= kId3v2HeaderSize);
  if (length != 0) {
    const auto names = ReadId3v2Names(file.substr(0, std::min(length, kId3v2ReadLimit)));
    FUZZ_CHECK(names.has_value());
    FUZZ_CHECK(IsWellFormedText(names->artist) && IsWellFormedText(names->title));
  }
  // Bytes past the tag change nothing.
  const auto whole = ReadId3v2Names(file);
  FUZZ_CHECK(whole == ReadId3v2Names(file.substr(0, length)));
  // A tag cut short gives what its whole frames hold: each name as the whole tag gives
  // it, or none.
  if (const auto cut = ReadId3v2Names(file.substr(0, file.size() / 2)); cut && whole) {
    FUZZ_CHECK(cut->artist.empty() || cut->artist == whole->artist);
    FUZZ_CHECK(cut->title.empty() || cut->title == whole->title);
  }

  FUZZ_CHECK(IsWellFormedText(DecodeTextFrame(file)));
  return 0;
}
