#include <windows.h>

#include <shlwapi.h>

#include "platform/file_version.h"

namespace zelvar {

// The library is asked rather than its file's version resource: reading that would
// import version.dll, which is no known DLL, so Windows would first look for it beside
// the program, where anyone who can drop a file could put their own.
std::optional<FileVersion> CommonControlsVersion() {
  const HMODULE library = ::GetModuleHandleW(L"comctl32.dll");
  if (!library) return std::nullopt;
  const auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
      reinterpret_cast<void*>(::GetProcAddress(library, "DllGetVersion")));
  if (!getVersion) return std::nullopt;
  DLLVERSIONINFO info{sizeof info};
  if (FAILED(getVersion(&info))) return std::nullopt;
  return FileVersion{info.dwMajorVersion, info.dwMinorVersion};
}

}  // namespace zelvar
