#pragma once
// The pictures Zelvar.exe carries as RCDATA resources: JPEGs, and 32-bit BMPs with
// transparency, told apart by their first bytes.
#include <optional>

#include "platform/jpeg_image.h"

namespace zelvar {

// Premultiplied; empty when the resource is missing or unreadable.
std::optional<Image> LoadPictureResource(const wchar_t* name);

}  // namespace zelvar
