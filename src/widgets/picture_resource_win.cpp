/*
 * Reads the program's RCDATA resources in place, without copying them, and decodes them by their
 * first two bytes: BMPs through DecodeBmp32 and then premultiplied, everything else as JPEG.
 */
#include "widgets/picture_resource_win.h"

#include <windows.h>

#include <cstdint>
#include <span>

#include "platform/bmp_image.h"
#include "widgets/picture_scaling.h"

namespace zelvar {
namespace {

// The resource's bytes, which live as long as the program; empty when it has none.
std::span<const std::uint8_t> ResourceBytes(const wchar_t* name) {
  // A null name gives the module of the running executable.
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC resource = ::FindResourceW(module, name, RT_RCDATA);
  const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  // A failure at any of the steps gives an empty span.
  if (!data) return {};
  return {static_cast<const std::uint8_t*>(data), ::SizeofResource(module, resource)};
}

bool IsBmp(std::span<const std::uint8_t> bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

std::optional<Image> PremultipliedBmp(std::span<const std::uint8_t> bytes) {
  std::optional<Image> picture = DecodeBmp32(bytes);
  if (picture) PremultiplyAlpha(*picture);
  return picture;
}

}  // namespace

std::optional<Image> LoadPictureResource(const wchar_t* name) {
  const std::span<const std::uint8_t> bytes = ResourceBytes(name);
  if (bytes.empty()) return std::nullopt;
  return IsBmp(bytes) ? PremultipliedBmp(bytes) : DecodeJpeg(bytes);
}

PictureSource PictureResource(const wchar_t* name) {
  const std::span<const std::uint8_t> bytes = ResourceBytes(name);
  if (bytes.empty()) return {};
  // A BMP ignores the size asked for; ScaledPicture::At resizes it. The captured span points into
  // the mapped image, so it stays valid.
  if (IsBmp(bytes)) return [bytes](int, int) { return PremultipliedBmp(bytes); };
  // A JPEG is decoded at no less than the size asked for, which At then brings to the exact size.
  return [bytes](int width, int height) { return DecodeJpegAtLeast(bytes, width, height); };
}

}  // namespace zelvar
