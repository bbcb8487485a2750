#pragma once
// The pictures Zelvar.exe carries as RCDATA resources: JPEGs, and 32-bit BMPs with
// transparency, told apart by their first bytes.
#include <optional>

#include "platform/jpeg_image.h"
#include "widgets/picture_win.h"

namespace zelvar {

// At its own size, premultiplied; empty when the resource is missing or unreadable.
std::optional<Image> LoadPictureResource(const wchar_t* name);

// The resource as a source for a ScaledPicture: read from the program's image, which
// stays mapped, each time a size is asked for, a JPEG at about that size. Empty when
// there is no such resource.
PictureSource PictureResource(const wchar_t* name);

}  // namespace zelvar
