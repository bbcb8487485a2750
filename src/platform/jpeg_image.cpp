#include "platform/jpeg_image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace zelvar {
namespace {

// libjpeg reports fatal errors through a callback that must not return; longjmp back
// out of the decoder is its documented way. Nothing with a destructor lives between
// setjmp and the longjmp.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

void OnFatalError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// A warning means damage: a cut or corrupt stream, which the decoder would fill in with
// grey. Such a picture is refused, so that the user is not shown half a picture as if it
// were the whole; and refused at the first warning, rather than after working through
// up to kMaxJpegPixels of filler that a few hostile bytes can ask for.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnFatalError(info);
}

// Outside the decoder's frame, so that no exception unwinds through setjmp's.
bool MakeRoom(Image& image) noexcept {
  try {
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    return true;
  } catch (...) {
    return false;
  }
}

// The picture's size in the decoder's eighths: the fewest that give at least `wanted`.
unsigned EighthsFor(JDIMENSION own, int wanted) {
  constexpr unsigned kFull = 8;
  for (unsigned eighths = 1; eighths < kFull; ++eighths) {
    if ((std::uint64_t{own} * eighths + kFull - 1) / kFull >= static_cast<std::uint64_t>(std::max(wanted, 0))) {
      return eighths;
    }
  }
  return kFull;
}

struct AtLeast {
  int width = 0;
  int height = 0;
  bool full = true;
};

// Every return after jpeg_create_decompress destroys the decoder: its pools hold all the
// memory it took.
bool DecodeInto(std::span<const std::uint8_t> bytes, AtLeast size, Image& image, jpeg_decompress_struct& info) {
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnFatalError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (std::uint64_t{info.image_width} * info.image_height > kMaxJpegPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  if (!size.full) {
    info.scale_num = std::max(EighthsFor(info.image_width, size.width), EighthsFor(info.image_height, size.height));
    info.scale_denom = 8;
  }
  jpeg_start_decompress(&info);

  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  if (!MakeRoom(image)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The row buffer comes from the decoder's own pool, freed with it on every path.
  JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    const auto y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    auto* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) {
      const JSAMPLE* rgb = rows[0] + x * 3;
      out[x] = 0xFF000000u | (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<Image> Decode(std::span<const std::uint8_t> bytes, AtLeast size) {
  if (bytes.empty()) return std::nullopt;
  Image image;
  jpeg_decompress_struct info{};
  if (!DecodeInto(bytes, size, image, info)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) { return Decode(bytes, {}); }

std::optional<Image> DecodeJpegAtLeast(std::span<const std::uint8_t> bytes, int width, int height) {
  return Decode(bytes, {width, height, false});
}

}  // namespace zelvar
