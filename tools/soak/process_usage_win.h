#pragma once
// What a running program holds of the system's resources, read from outside it.
// Wine answers GetProcessHandleCount and GetGuiResources with 0 (and leaves the private
// bytes to PagefileUsage, as Windows also gives them), so where they do, the
// counts come from what Wine does keep: the system's handle table for the handles, the
// program's GDI handle table (which its process environment block points to) for the
// GDI objects, and its windows (top-level, child and message-only) for the USER objects.
#include <windows.h>

#include <optional>

namespace zelvar::soak {

struct ProcessUsage {
  SIZE_T privateBytes = 0;
  SIZE_T workingSet = 0;
  DWORD handles = 0;
  DWORD gdiObjects = 0;
  DWORD userObjects = 0;
};

// The process handle needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ. Nothing when
// the process has ended or refuses a query.
std::optional<ProcessUsage> MeasureProcess(HANDLE process);

}  // namespace zelvar::soak
