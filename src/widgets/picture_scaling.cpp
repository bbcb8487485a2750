#include "widgets/picture_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zelvar {
namespace {

// The source pixels one target pixel draws on, with their weights summing to 1.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// A target pixel looks through a window as wide as the pixels it covers (at least one
// source pixel) centred on its own centre; each source pixel weighs what it overlaps.
std::vector<Tap> TapsFor(int sourceSize, int targetSize) {
  std::vector<Tap> taps(static_cast<std::size_t>(targetSize));
  const double scale = double(sourceSize) / targetSize;
  const double radius = std::max(scale, 1.0) / 2;
  for (int target = 0; target < targetSize; ++target) {
    const double centre = (target + 0.5) * scale;
    const double from = std::max(0.0, centre - radius);
    const double to = std::min(double(sourceSize), centre + radius);
    Tap& tap = taps[static_cast<std::size_t>(target)];
    tap.first = static_cast<int>(std::floor(from));
    const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(to)) - 1);
    double total = 0;
    for (int source = tap.first; source <= last; ++source) {
      const double overlap = std::min(to, source + 1.0) - std::max(from, double(source));
      tap.weights.push_back(static_cast<float>(std::max(0.0, overlap)));
      total += tap.weights.back();
    }
    for (float& weight : tap.weights) weight = static_cast<float>(weight / total);
  }
  return taps;
}

using Channels = std::array<float, 4>;

Channels Split(std::uint32_t pixel) {
  return {float(pixel >> 24), float((pixel >> 16) & 0xFF), float((pixel >> 8) & 0xFF),
          float(pixel & 0xFF)};
}

std::uint32_t Join(const Channels& channels) {
  std::uint32_t pixel = 0;
  for (float channel : channels) {
    pixel = (pixel << 8) | static_cast<std::uint32_t>(std::clamp(std::lround(channel), 0L, 255L));
  }
  return pixel;
}

}  // namespace

Image ResizePicture(const Image& source, int width, int height) {
  Image target{std::max(0, width), std::max(0, height), {}};
  target.pixels.assign(std::size_t(target.width) * target.height, 0);
  if (source.width <= 0 || source.height <= 0 || target.pixels.empty()) return target;

  // One target row at a time: the source rows it covers are blended into a row of the
  // source's width, which is then narrowed to the target's. Besides the two pictures only
  // that row is held, never a whole picture's worth of blended channels.
  const std::vector<Tap> across = TapsFor(source.width, target.width);
  const std::vector<Tap> down = TapsFor(source.height, target.height);
  std::vector<Channels> row(std::size_t(source.width));
  for (int y = 0; y < target.height; ++y) {
    const Tap& rows = down[std::size_t(y)];
    std::fill(row.begin(), row.end(), Channels{});
    for (std::size_t i = 0; i < rows.weights.size(); ++i) {
      const std::uint32_t* in = source.pixels.data() + std::size_t(rows.first + int(i)) * source.width;
      for (int x = 0; x < source.width; ++x) {
        const Channels pixel = Split(in[x]);
        for (std::size_t c = 0; c < 4; ++c) row[std::size_t(x)][c] += pixel[c] * rows.weights[i];
      }
    }
    for (int x = 0; x < target.width; ++x) {
      const Tap& tap = across[std::size_t(x)];
      Channels sum{};
      for (std::size_t i = 0; i < tap.weights.size(); ++i) {
        const Channels& pixel = row[std::size_t(tap.first + int(i))];
        for (std::size_t c = 0; c < 4; ++c) sum[c] += pixel[c] * tap.weights[i];
      }
      target.pixels[std::size_t(y) * target.width + x] = Join(sum);
    }
  }
  return target;
}

void PremultiplyAlpha(Image& picture) {
  for (std::uint32_t& pixel : picture.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    pixel = (alpha << 24) | (scaled((pixel >> 16) & 0xFF) << 16) | (scaled((pixel >> 8) & 0xFF) << 8) |
            scaled(pixel & 0xFF);
  }
}

Image CropColumns(const Image& picture, int x, int width) {
  const int from = std::clamp(x, 0, picture.width);
  const int to = std::clamp(x + std::max(0, width), from, picture.width);
  Image part{to - from, picture.height, {}};
  part.pixels.reserve(std::size_t(part.width) * part.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t(y) * picture.width;
    part.pixels.insert(part.pixels.end(), row + from, row + to);
  }
  return part;
}

}  // namespace zelvar
