#include "widgets/picture_resource_win.h"

#include <windows.h>

#include <cstdint>
#include <span>

#include "platform/bmp_image.h"
#include "widgets/picture_scaling.h"

namespace zelvar {

std::optional<Image> LoadPictureResource(const wchar_t* name) {
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC resource = ::FindResourceW(module, name, RT_RCDATA);
  const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (!data) return std::nullopt;
  const std::span bytes(static_cast<const std::uint8_t*>(data), ::SizeofResource(module, resource));
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    std::optional<Image> picture = DecodeBmp32(bytes);
    if (picture) PremultiplyAlpha(*picture);
    return picture;
  }
  return DecodeJpeg(bytes);
}

}  // namespace zelvar
