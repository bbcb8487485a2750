#include "platform/system_libraries_win.h"

#include <windows.h>

#include <array>

#include "platform/unique_handle.h"

namespace zelvar {

void LoadDelayLoadedSystemLibraries() {
  // The theme library, which the common controls load when they first draw a control;
  // the drawing library, which the theme library loads when it first draws a part; the
  // COM library, which the input method library loads when a window of the program is
  // first activated.
  static const std::array<UniqueModule, 3> kept{
      UniqueModule(::LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
      UniqueModule(::LoadLibraryExW(L"msimg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
      UniqueModule(::LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
  };
}

}  // namespace zelvar
