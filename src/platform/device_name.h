#pragma once
// Windows reserves a few names for devices in every folder: "C:\Zelvar\NUL" or
// "...\com1.dat" open the device, not a file. Such a path must not be taken for one of
// the program's files.
#include <string_view>

namespace zelvar {

// Whether the last part of the path is a device name, in any letter case and with or
// without an extension or a colon ("CON", "nul.txt", "COM1 .dat", "PRN:", "C:AUX").
bool IsDeviceName(std::wstring_view path);

}  // namespace zelvar
