/*
 * Builds small pictures in several file formats in memory and checks that DecodePictureFile turns
 * each into an Image of the expected size, with the expected alpha and dominant colour at sample
 * points. It also checks that damaged, truncated or oversized files decode to nothing. BMP and
 * icon bytes are assembled field by field with Append, the two metafiles are recorded through GDI
 * and then serialised, and the JPEG is read from a build fixture. Pixels are read as 32-bit values
 * with alpha in the top byte, followed by red, green and blue.
 */
#include "widgets/picture_file_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/unique_handle.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Grows the buffer and copies raw bytes onto its end in the machine's byte order, which on Windows
// is the little-endian order these formats store.
void Append(Bytes& bytes, const void* data, std::size_t size) {
  const std::size_t at = bytes.size();
  bytes.resize(at + size);
  std::memcpy(bytes.data() + at, data, size);
}

template <typename T>
void Append(Bytes& bytes, const T& value) {
  // Copies the value's object representation, so a struct adds exactly sizeof bytes;
  // BITMAPFILEHEADER is packed to its 14-byte file layout.
  Append(bytes, &value, sizeof value);
}

// A 4 x 2 BMP of 24 bits, rows from the bottom: the top row red, the bottom row blue.
Bytes Bmp24() {
  Bytes bytes;
  // bfOffBits is 14 + 40 = 54, so the pixel rows start right after both headers; bfSize is filled
  // in once the rows are known.
  BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  BITMAPINFOHEADER info{sizeof info, 4, 2, 1, 24, BI_RGB};
  const std::uint8_t blue[3] = {0xFF, 0, 0};
  const std::uint8_t red[3] = {0, 0, 0xFF};
  Bytes rows;
  // Blue comes first because a positive height stores the bottom row first; 4 pixels of 3 bytes
  // make 12-byte rows, already a multiple of 4, so no padding is needed.
  for (const std::uint8_t* colour : {blue, red}) {
    for (int x = 0; x < 4; ++x) Append(rows, colour, 3);
  }
  file.bfSize = static_cast<DWORD>(file.bfOffBits + rows.size());
  Append(bytes, file);
  Append(bytes, info);
  Append(bytes, rows.data(), rows.size());
  return bytes;
}

// A 16 x 16 icon of 32 bits: the left half opaque green, the right half clear.
Bytes Icon() {
  Bytes image;
  BITMAPINFOHEADER info{sizeof info, 16, 32, 1, 32, BI_RGB};  // twice the height: colours, then mask
  Append(image, info);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) Append(image, x < 8 ? 0xFF00FF00u : 0x00000000u);
  }
  // Each 16-pixel mask row of 1 bit per pixel is padded to 32 bits, giving 16 rows of 4 bytes,
  // that is 64 bytes.
  const std::vector<std::uint8_t> mask(16 * 4, 0);  // rows of 32 bits; the alpha decides
  Append(image, mask.data(), mask.size());

  Bytes bytes;
  const std::uint16_t directory[3] = {0, 1, 1};
  Append(bytes, directory);
  const std::uint8_t entry[8] = {16, 16, 0, 0, 1, 0, 32, 0};
  Append(bytes, entry);
  Append(bytes, static_cast<std::uint32_t>(image.size()));
  // The picture starts after the 6-byte directory and one 16-byte entry: 8 bytes, then the 4-byte
  // size, then this 4-byte offset.
  Append(bytes, static_cast<std::uint32_t>(6 + 16));
  Append(bytes, image.data(), image.size());
  return bytes;
}

// 48 x 24 pixels at 96 DPI (1270 x 635 hundredths of a millimetre), the left half red.
UniqueEnhMetaFile RecordedMetafile() {
  // Hundredths of a millimetre: 1270 is 12.7 mm, half an inch, which is 48 pixels at 96 DPI; 635
  // gives 24.
  const RECT frame{0, 0, 1270, 635};
  const HDC screen = ::GetDC(nullptr);
  // The records are in pixels of the screen, which the frame's size in millimetres maps.
  const int wide = ::MulDiv(frame.right, ::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, HORZSIZE) * 100);
  const int high = ::MulDiv(frame.bottom, ::GetDeviceCaps(screen, VERTRES), ::GetDeviceCaps(screen, VERTSIZE) * 100);
  ::ReleaseDC(nullptr, screen);
  const HDC dc = ::CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
  const UniqueBrush red(::CreateSolidBrush(RGB(255, 0, 0)));
  // Only the left half is filled, so the samples at x 4 and x 44 of the 48-pixel width fall on the
  // red and on the empty side.
  const RECT left{0, 0, wide / 2, high};
  ::FillRect(dc, &left, red.get());
  return UniqueEnhMetaFile(::CloseEnhMetaFile(dc));
}

Bytes EnhancedMetafile() {
  const UniqueEnhMetaFile metafile = RecordedMetafile();
  // The first call with no buffer returns the size needed; the second fills a buffer of that size.
  Bytes bytes(::GetEnhMetaFileBits(metafile.get(), 0, nullptr));
  ::GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(bytes.size()), bytes.data());
  return bytes;
}

Bytes PlaceableMetafile() {
  const UniqueEnhMetaFile metafile = RecordedMetafile();
  const HDC screen = ::GetDC(nullptr);
  Bytes records(::GetWinMetaFileBits(metafile.get(), 0, nullptr, MM_ANISOTROPIC, screen));
  ::GetWinMetaFileBits(metafile.get(), static_cast<UINT>(records.size()), records.data(), MM_ANISOTROPIC, screen);
  ::ReleaseDC(nullptr, screen);
  std::uint16_t header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, 48, 24, 96, 0, 0, 0};  // 48 x 24 units of 1/96 inch
  // Word 10 starts at 0 and becomes the XOR of the first ten words, the checksum the placeable
  // header carries.
  for (int i = 0; i < 10; ++i) header[10] ^= header[i];
  Bytes bytes;
  Append(bytes, header);
  Append(bytes, records.data(), records.size());
  return bytes;
}

Bytes Jpeg() {
  std::ifstream in(test_support::BuildPath(ZELVAR_JPEG_FIXTURE), std::ios::binary);
  // If the fixture cannot be opened, the stream yields no bytes and the decode of an empty file
  // fails the JPEG case.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t At(const Image& picture, int x, int y) {
  // Row-major with y 0 as the top row, which is why the BMP case expects red at (0, 0) even though
  // that row is stored last.
  return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// The strongest channel of an opaque pixel: 0 red, 1 green, 2 blue.
int Strongest(std::uint32_t pixel) {
  const int red = pixel >> 16 & 0xFF;
  const int green = pixel >> 8 & 0xFF;
  const int blue = pixel & 0xFF;
  if (red > green && red > blue) return 0;
  return green > blue ? 1 : 2;
}

TEST(DecodePictureFile, ShowsEachKindOfPictureAtItsOwnSize) {
  struct Point {
    int x;
    int y;
    std::uint32_t alpha;
    int strongest;  // for an opaque point
  };
  const struct {
    const char* name;
    Bytes bytes;
    int width;
    int height;
    std::vector<Point> points;
  } cases[] = {
      {"BMP, rows from the bottom", Bmp24(), 4, 2, {{0, 0, 255, 0}, {3, 1, 255, 2}}},
      {"icon with a clear half", Icon(), 16, 16, {{2, 8, 255, 1}, {13, 8, 0, 0}}},
      {"enhanced metafile", EnhancedMetafile(), 48, 24, {{4, 12, 255, 0}, {44, 12, 0, 0}}},
      {"placeable Windows metafile", PlaceableMetafile(), 48, 24, {{4, 12, 255, 0}, {44, 12, 0, 0}}},
      {"JPEG", Jpeg(), 16, 16, {{2, 2, 255, 0}, {13, 2, 255, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Image> picture = DecodePictureFile(c.bytes);
    ASSERT_TRUE(picture);
    // The metafile sizes pass through millimetres and DPI conversions, so a pixel of rounding
    // either way is accepted.
    EXPECT_NEAR(picture->width, c.width, 1);
    EXPECT_NEAR(picture->height, c.height, 1);
    for (const Point& point : c.points) {
      const std::uint32_t pixel = At(*picture, point.x, point.y);
      EXPECT_EQ(Alpha(pixel), point.alpha) << point.x << "," << point.y;
      // Colour is compared only on opaque points, since a fully clear pixel has no colour to
      // check.
      if (point.alpha == 255) {
        EXPECT_EQ(Strongest(pixel), point.strongest) << point.x << "," << point.y;
      }
    }
  }
}

// A file the user hands over may be anything: what does not decode is no picture, and
// nothing is read beyond its end.
TEST(DecodePictureFile, RefusesDamagedAndOversizedFiles) {
  // Takes the bytes by value, so each case damages its own copy of a freshly built file.
  auto changed = [](Bytes bytes, const std::function<void(Bytes&)>& change) {
    change(bytes);
    return bytes;
  };
  // Offsets follow the layouts built above: BMP bfOffBits at 10, width at 18, height at 22, bit
  // count at 28 and colours used at 46; icon picture offset at 18; placeable units per inch at 14;
  // Windows metafile size at 28, 6 bytes into the records after the 22-byte header.
  auto put32 = [](Bytes& bytes, std::size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, 4); };
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"nothing", {}},
      {"text", Bytes{'N', 'o', 'n', 'e'}},
      {"PNG", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}},
      {"BMP cut short", changed(Bmp24(), [](Bytes& b) { b.resize(b.size() - 5); })},
      {"BMP of 100000 x 100000", changed(Bmp24(), [&](Bytes& b) { put32(b, 18, 100000), put32(b, 22, 100000); })},
      {"BMP rows beyond the end", changed(Bmp24(), [&](Bytes& b) { put32(b, 10, 0x7FFFFFF0); })},
      {"BMP palette beyond the end", changed(Bmp24(), [&](Bytes& b) { b[28] = 8, put32(b, 46, 256); })},
      {"BMP header only", changed(Bmp24(), [](Bytes& b) { b.resize(20); })},
      {"icon directory only", Bytes{0, 0, 1, 0, 1}},
      {"icon picture beyond the end", changed(Icon(), [&](Bytes& b) { put32(b, 18, 0x7FFFFFF0); })},
      {"icon picture cut short", changed(Icon(), [](Bytes& b) { b.resize(b.size() - 100); })},
      {"enhanced metafile cut short", changed(EnhancedMetafile(), [](Bytes& b) { b.resize(60); })},
      {"metafile without units", changed(PlaceableMetafile(), [](Bytes& b) { b[14] = 0, b[15] = 0; })},
      {"metafile records beyond the end", changed(PlaceableMetafile(), [&](Bytes& b) { put32(b, 28, 0x7FFFFFF0); })},
      {"JPEG cut short", changed(Jpeg(), [](Bytes& b) { b.resize(b.size() / 2); })},
  };
  for (const auto& c : cases) {
    // The returned optional is empty for every case, so no damaged file yields a picture.
    EXPECT_FALSE(DecodePictureFile(c.bytes)) << c.name;
  }
}

}  // namespace
}  // namespace zelvar
