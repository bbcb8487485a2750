/*
 * Decodes picture files by their first bytes into premultiplied images, every kind but JPEG
 * through GDI. Each decoder checks the sizes and offsets the file claims against the bytes it has,
 * then hands a drawing step to Render, which draws it twice and works out each pixel's coverage.
 * BMP header and rows are first copied to aligned storage, an icon becomes an icon handle, and
 * both kinds of metafile become an enhanced metafile played into the picture's rectangle. Sizes of
 * zero or over the pixel limit are refused before any bitmap is made.
 */
#include "widgets/picture_file_win.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/unique_handle.h"
#include "widgets/gdi_scope_win.h"

namespace zelvar {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Little-endian reads; callers check beforehand that the bytes reach that far.
std::uint16_t U16(Bytes bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::uint32_t U32(Bytes bytes, std::size_t at) { return U16(bytes, at) | std::uint32_t{U16(bytes, at + 2)} << 16; }
std::int16_t I16(Bytes bytes, std::size_t at) { return static_cast<std::int16_t>(U16(bytes, at)); }

// Both sides must be positive; they come in as 64-bit values, so their product cannot overflow for
// sizes that fit 32 bits.
bool FitsLimit(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && static_cast<std::uint64_t>(width * height) <= kMaxJpegPixels;
}

// Draws the picture twice, onto black and onto white. Where it covers a pixel fully both
// agree; where it lets the background through they differ by that much, which gives
// each pixel's coverage for any way GDI draws (masks, alpha, metafile records).
std::optional<Image> Render(int width, int height, const std::function<void(HDC)>& draw) {
  if (!FitsLimit(width, height)) return std::nullopt;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return std::nullopt;
  std::array<std::vector<std::uint32_t>, 2> shots;
  // Both backgrounds have a zero top byte; only the colour channels are compared below.
  const std::array<std::uint32_t, 2> backgrounds{0x000000u, 0xFFFFFFu};
  for (std::size_t shot = 0; shot < shots.size(); ++shot) {
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so memory rows run in the image's order.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    UniqueBitmap canvas(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas || !bits) return std::nullopt;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    std::fill_n(pixels, count, backgrounds[shot]);
    {
      // The block ends before the pixels are read: GdiFlush makes GDI finish its batched drawing,
      // and SelectedObject then puts the DC's previous bitmap back.
      const SelectedObject selected(dc.get(), canvas.get());
      draw(dc.get());
      ::GdiFlush();
    }
    shots[shot].assign(pixels, pixels + count);
  }
  Image picture{width, height, std::vector<std::uint32_t>(count)};
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t through = 0;  // how much of the background shows, the most of any channel
    // Shifts 0, 8 and 16 are the blue, green and red bytes of each 32-bit DIB pixel.
    for (int shift : {0, 8, 16}) {
      const std::uint32_t onBlack = shots[0][i] >> shift & 0xFF;
      const std::uint32_t onWhite = shots[1][i] >> shift & 0xFF;
      through = std::max(through, onWhite > onBlack ? onWhite - onBlack : 0);
    }
    // Example: red drawn at half coverage gives red 128, green 0 on black and red 255, green 128
    // on white; through is 128, alpha 127, and red becomes min(128, 127) = 127, the premultiplied
    // value.
    const std::uint32_t alpha = 255 - through;
    std::uint32_t pixel = alpha << 24;
    // The minimum keeps every channel at or below alpha, which premultiplied pixels require.
    for (int shift : {0, 8, 16}) pixel |= std::min(shots[0][i] >> shift & 0xFF, alpha) << shift;
    picture.pixels[i] = pixel;
  }
  return picture;
}

std::optional<Image> DecodeBmp(Bytes bytes) {
  constexpr std::size_t kFileHeader = 14;
  BITMAPINFOHEADER header{};
  if (bytes.size() < kFileHeader + sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data() + kFileHeader, sizeof header);
  // A positive biHeight means the rows are stored from the bottom up, a negative one from the top
  // down.
  const bool bottomUp = header.biHeight > 0;
  const std::int64_t width = header.biWidth;
  const std::int64_t height = bottomUp ? std::int64_t{header.biHeight} : -std::int64_t{header.biHeight};
  const unsigned depth = header.biBitCount;
  const DWORD compression = header.biCompression;
  // RLE is accepted only with its matching bit depth, and below only for bottom-up pictures.
  const bool rle = (compression == BI_RLE8 && depth == 8) || (compression == BI_RLE4 && depth == 4);
  const bool plain = compression == BI_RGB && (depth == 1 || depth == 4 || depth == 8 || depth == 16 ||
                                               depth == 24 || depth == 32);
  const bool masked = compression == BI_BITFIELDS && (depth == 16 || depth == 32);
  if (header.biSize < sizeof header || header.biPlanes != 1 || !FitsLimit(width, height) ||
      !(plain || masked || (rle && bottomUp))) {
    return std::nullopt;
  }
  // A paletted picture has at most 2^depth entries, e.g. 16 at 4 bits; deeper ones count only
  // biClrUsed.
  const std::uint64_t paletteMax = depth <= 8 ? 1u << depth : 0;
  const std::uint64_t colours = header.biClrUsed != 0 ? header.biClrUsed : paletteMax;
  if (depth <= 8 && colours > paletteMax) return std::nullopt;
  // With the plain 40-byte header, BI_BITFIELDS puts three DWORD masks after it; a larger header
  // holds them inside itself.
  const std::uint64_t masks = masked && header.biSize == sizeof header ? 3 * sizeof(DWORD) : 0;
  const std::uint64_t infoSize = header.biSize + masks + colours * sizeof(RGBQUAD);
  // Rows are padded to 4 bytes: width 10 at 24 bits is 240 bits, and (240 + 31) / 32 * 4 = 32
  // bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * depth + 31) / 32 * 4;
  // RLE data has no fixed row length, so its size is taken from biSizeImage; zero is refused just
  // below.
  const std::uint64_t bitsSize = rle ? header.biSizeImage : stride * static_cast<std::uint64_t>(height);
  // The file header's offset of the pixel data, counted from the start of the file.
  const std::uint64_t bitsAt = U32(bytes, 10);
  // The last test subtracts rather than adds, so offset plus size cannot overflow.
  if (bitsSize == 0 || kFileHeader + infoSize > bytes.size() || bitsAt > bytes.size() ||
      bitsSize > bytes.size() - bitsAt) {
    return std::nullopt;
  }
  // GDI reads the header and the rows through these pointers, so both are copied to
  // storage aligned as it expects.
  std::vector<DWORD> info((infoSize + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(info.data(), bytes.data() + kFileHeader, infoSize);
  std::vector<DWORD> rows((bitsSize + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(rows.data(), bytes.data() + bitsAt, bitsSize);
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  // Copied 1:1 with SRCCOPY, so both shots hold the same pixels and Render makes the whole picture
  // opaque.
  return Render(w, h, [&](HDC dc) {
    ::StretchDIBits(dc, 0, 0, w, h, 0, 0, w, h, rows.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                    DIB_RGB_COLORS, SRCCOPY);
  });
}

// The largest picture of the icon file, the deepest of those.
std::optional<Image> DecodeIcon(Bytes bytes) {
  constexpr std::size_t kDirectory = 6;
  constexpr std::size_t kEntry = 16;
  if (bytes.size() < kDirectory) return std::nullopt;
  // The entry count sits at offset 4, and 16-byte entries follow the 6-byte directory; the file
  // must hold all of them.
  const std::size_t count = U16(bytes, 4);
  if (count == 0 || bytes.size() < kDirectory + count * kEntry) return std::nullopt;
  std::optional<std::size_t> best;
  // A width or height byte of 0 stands for 256.
  auto sizeOf = [&](std::size_t entry) { return bytes[entry] == 0 ? 256 : bytes[entry]; };
  auto rank = [&](std::size_t entry) {
    // Area first, then the bit count at entry offset 6: 48×48 at 32 bits beats 48×48 at 8 bits and
    // loses to 256×256.
    return std::pair(sizeOf(entry) * sizeOf(entry + 1), U16(bytes, entry + 6));
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kDirectory + i * kEntry;
    const std::uint64_t length = U32(bytes, entry + 8);
    const std::uint64_t at = U32(bytes, entry + 12);
    // Entries whose data would lie outside the file are skipped; the test subtracts so it cannot
    // overflow.
    if (length == 0 || at > bytes.size() || length > bytes.size() - at) continue;
    // On equal rank the earlier entry stays chosen.
    if (!best || rank(entry) > rank(*best)) best = entry;
  }
  if (!best) return std::nullopt;
  const int width = sizeOf(*best);
  const int height = sizeOf(*best + 1);
  // The call only reads the bytes it is given, though its parameter is not const.
  UniqueIcon icon(::CreateIconFromResourceEx(const_cast<std::uint8_t*>(bytes.data() + U32(bytes, *best + 12)),
                                             U32(bytes, *best + 8), TRUE, 0x00030000, width, height,
                                             LR_DEFAULTCOLOR));
  if (!icon) return std::nullopt;
  // DrawIconEx with DI_NORMAL applies the icon's mask or alpha, which Render then recovers as
  // coverage.
  return Render(width, height,
                [&](HDC dc) { ::DrawIconEx(dc, 0, 0, icon.get(), width, height, 0, nullptr, DI_NORMAL); });
}

std::optional<Image> PlayMetafile(const UniqueEnhMetaFile& metafile, int width, int height) {
  // An empty handle, from a failed conversion or load, gives no picture.
  if (!metafile) return std::nullopt;
  const RECT whole{0, 0, width, height};
  // The metafile is stretched to fill the whole canvas.
  return Render(width, height, [&](HDC dc) { ::PlayEnhMetaFile(dc, metafile.get(), &whole); });
}

// Hundredths of a millimetre and 96ths of an inch.
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr int kPixelsPerInch = 96;

std::optional<Image> DecodeEnhancedMetafile(Bytes bytes) {
  constexpr std::size_t kTotalSizeAt = 48;  // nBytes of the header record
  // The header record must fit, and the total size it claims must lie within the bytes given.
  if (bytes.size() < sizeof(ENHMETAHEADER) || U32(bytes, kTotalSizeAt) > bytes.size()) return std::nullopt;
  UniqueEnhMetaFile metafile(::SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
  ENHMETAHEADER header{};
  if (!metafile || !::GetEnhMetaFileHeader(metafile.get(), sizeof header, &header)) return std::nullopt;
  const RECTL& frame = header.rclFrame;
  // The frame is in hundredths of a millimetre: 5080 wide becomes MulDiv(5080, 96, 2540) = 192
  // pixels.
  return PlayMetafile(metafile, ::MulDiv(frame.right - frame.left, kPixelsPerInch, kHundredthsOfMmPerInch),
                      ::MulDiv(frame.bottom - frame.top, kPixelsPerInch, kHundredthsOfMmPerInch));
}

// A Windows metafile with the placeable header before it, which gives its size.
std::optional<Image> DecodePlaceableMetafile(Bytes bytes) {
  constexpr std::size_t kPlaceableHeader = 22;
  constexpr std::size_t kMetaHeader = 18;
  // Both headers must fit before their fields are read.
  if (bytes.size() < kPlaceableHeader + kMetaHeader) return std::nullopt;
  // Units per inch sit at offset 14, and the bounding box as four signed 16-bit values from offset
  // 6: left, top, right, bottom.
  const int unitsPerInch = U16(bytes, 14);
  const int wide = I16(bytes, 10) - I16(bytes, 6);
  const int high = I16(bytes, 12) - I16(bytes, 8);
  const Bytes records = bytes.subspan(kPlaceableHeader);
  // The metafile header's size field counts 16-bit words, hence the doubling.
  const std::uint64_t recordsSize = std::uint64_t{U32(records, 6)} * 2;  // in 16-bit words
  if (unitsPerInch == 0 || wide <= 0 || high <= 0 || recordsSize > records.size()) return std::nullopt;
  // Example: 1440 units per inch and a box 2880 wide give 5080 hundredths of a millimetre here and
  // 192 pixels below.
  const METAFILEPICT extent{MM_ANISOTROPIC, ::MulDiv(wide, kHundredthsOfMmPerInch, unitsPerInch),
                            ::MulDiv(high, kHundredthsOfMmPerInch, unitsPerInch), nullptr};
  // The extent gives the conversion the picture's size, with MM_ANISOTROPIC letting it stretch to
  // the frame.
  UniqueEnhMetaFile metafile(
      ::SetWinMetaFileBits(static_cast<UINT>(recordsSize), records.data(), nullptr, &extent));
  return PlayMetafile(metafile, ::MulDiv(wide, kPixelsPerInch, unitsPerInch),
                      ::MulDiv(high, kPixelsPerInch, unitsPerInch));
}

bool StartsWith(Bytes bytes, std::initializer_list<std::uint8_t> start) {
  // Bytes shorter than the start never match.
  return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

}  // namespace

std::optional<Image> DecodePictureFile(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kEnhancedSignatureAt = 40;  // " EMF" in the header record
  if (StartsWith(bytes, {0xFF, 0xD8})) return DecodeJpeg(bytes);
  if (StartsWith(bytes, {'B', 'M'})) return DecodeBmp(bytes);
  if (StartsWith(bytes, {0, 0, 1, 0})) return DecodeIcon(bytes);
  if (StartsWith(bytes, {0xD7, 0xCD, 0xC6, 0x9A})) return DecodePlaceableMetafile(bytes);
  // The enhanced header begins with EMR_HEADER as a little-endian DWORD; more than 44 bytes are
  // needed to read the signature at offset 40.
  if (StartsWith(bytes, {EMR_HEADER, 0, 0, 0}) && bytes.size() > kEnhancedSignatureAt + 4 &&
      U32(bytes, kEnhancedSignatureAt) == ENHMETA_SIGNATURE) {
    return DecodeEnhancedMetafile(bytes);
  }
  // Any other start gives no picture.
  return std::nullopt;
}

}  // namespace zelvar
