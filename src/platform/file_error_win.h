#pragma once
// The system's error numbers for a file, turned into the reasons a message can name.
#include <string>

#include "platform/file_error.h"

namespace zelvar {

// What GetLastError said after an operation on `path` failed. Access denied is looked
// into further: the name may be a folder, a read-only file or one held open elsewhere.
FileError FileErrorOf(unsigned long systemCode, const std::wstring& path);

}  // namespace zelvar
