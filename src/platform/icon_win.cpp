/*
 * Thin wrappers over the per-DPI system metrics and icon loading that hand back owned icons.
 */
#include "platform/icon.h"

namespace zelvar {

UINT SystemDpi() { return ::GetDpiForSystem(); }

UniqueIcon LoadSmallIcon(HINSTANCE module, WORD resourceId, UINT dpi) {
  // At 144 DPI both sizes are 24, so LoadImageW takes the resource's picture nearest 24 by 24.
  const int width = ::GetSystemMetricsForDpi(SM_CXSMICON, dpi);
  const int height = ::GetSystemMetricsForDpi(SM_CYSMICON, dpi);
  return UniqueIcon(static_cast<HICON>(
      ::LoadImageW(module, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
}

UniqueIcon CopyPicture(HICON picture) {
  // A null picture gives an empty icon without calling CopyIcon.
  return UniqueIcon(picture ? ::CopyIcon(picture) : nullptr);
}

}  // namespace zelvar
