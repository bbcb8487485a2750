#include "player/playlist_entry.h"

#include <emmintrin.h>

namespace zelvar {
namespace {

bool IsSkipped(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Looks for CR and LF together, 16 bytes a step, the way the library's memchr looks for
// one byte: searching for each with memchr would read every line twice. SSE2 is part
// of every x86-64 processor, the only kind either build targets.
const char* LineEnd(const char* from, const char* end) {
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; end - from >= 16; from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const int found =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
    if (found != 0) return from + __builtin_ctz(static_cast<unsigned>(found));
  }
  while (from != end && !IsLineEnd(*from)) ++from;
  return from;
}

}  // namespace

std::optional<std::string> FindPlaylistEntry(std::string_view m3u, int entry) {
  const char* at = m3u.data();
  const char* const end = at + m3u.size();
  for (int count = 0; count < entry;) {
    while (at != end && IsSkipped(*at)) ++at;
    if (at == end) break;
    const char* lineEnd = LineEnd(at, end);
    if (*at != '#' && ++count == entry) return std::string(at, lineEnd);
    at = lineEnd;
  }
  return std::nullopt;
}

}  // namespace zelvar
