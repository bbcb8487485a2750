// The playlist entry lookup against the least any lookup must do: find every line end
// of the same bytes with memchr.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "player/playlist_entry.h"

namespace zelvar {
namespace {

constexpr int kEntries = 100000;

// An extended M3U as the player writes it, CR LF, about 150 bytes an entry.
const std::string& LargePlaylist() {
  static const std::string m3u = [] {
    std::string text = "#EXTM3U\r\n";
    for (int i = 1; i <= kEntries; ++i) {
      const std::string n = std::to_string(i);
      const std::string artist = "Performing Artist " + std::to_string(i % 997);
      const std::string title = "Title of the Track Number " + n;
      text += "#EXTINF:" + std::to_string(120 + i % 300) + "," + artist + " - " + title + "\r\n";
      const std::string album = "Album " + std::to_string(i % 89);
      text += "C:\\Music\\" + artist + "\\" + album + "\\" + title + ".mp3\r\n";
    }
    return text;
  }();
  return m3u;
}

double Minimum(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

void BM_CountLinesWithMemchr(benchmark::State& state) {
  const std::string& m3u = LargePlaylist();
  for (auto _ : state) {
    const char* at = m3u.data();
    const char* const end = at + m3u.size();
    long lines = 0;
    while (const void* lf = std::memchr(at, '\n', end - at)) {
      ++lines;
      at = static_cast<const char*>(lf) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(m3u.size()));
}
BENCHMARK(BM_CountLinesWithMemchr)->ComputeStatistics("min", Minimum);

void BM_FindLastPlaylistEntry(benchmark::State& state) {
  const std::string& m3u = LargePlaylist();
  for (auto _ : state) {
    auto file = FindPlaylistEntry(m3u, kEntries);
    if (!file) state.SkipWithError("the last entry was not found");
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(m3u.size()));
  state.SetLabel(std::to_string(m3u.size() / 1000) + " kB");
}
BENCHMARK(BM_FindLastPlaylistEntry)->ComputeStatistics("min", Minimum);

}  // namespace
}  // namespace zelvar

BENCHMARK_MAIN();
