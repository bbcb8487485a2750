#pragma once
// The windows of another program, found from outside by the process that owns them.
#include <windows.h>

namespace zelvar::test_support {

// The process's top-level window of a class; nullptr when it has none. With `shownOnly`
// only a visible one counts.
HWND ProcessWindow(DWORD processId, const wchar_t* className, bool shownOnly = false);

}  // namespace zelvar::test_support
