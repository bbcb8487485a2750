#pragma once
// Icons at the size the screen wants: the program's icon file carries pictures from 16
// to 256 pixels, and the system picks the one that fits the scaling.
#include <windows.h>

#include "platform/unique_handle.h"

namespace zelvar {

// The dots per inch of the screens the taskbar and tray are drawn for.
UINT SystemDpi();

// The small-icon size at this DPI (16 pixels at 96, 24 at 144, 32 at 192), from an icon
// resource of `module`; empty when there is no such resource.
UniqueIcon LoadSmallIcon(HINSTANCE module, WORD resourceId, UINT dpi);

// A copy that lives apart from the original; empty for no picture.
UniqueIcon CopyPicture(HICON picture);

}  // namespace zelvar
