#pragma once
// A window's outline from its skin parts: one region, the union of every part that has
// an area, and the window given it.
#include <windows.h>

#include <optional>
#include <span>

#include "minimode/skin_parts.h"
#include "platform/unique_handle.h"

namespace zelvar {

// The union of the parts' areas; no region (the whole window) when no part has an
// area; nothing when the system could not make a region or join two.
std::optional<UniqueRegion> JoinedRegion(std::span<const SkinPart> parts);

// Makes the parts' union the window's outline. When the region cannot be made, the
// window keeps the outline it had and the answer is false.
bool SetOutline(HWND window, std::span<const SkinPart> parts);

}  // namespace zelvar
