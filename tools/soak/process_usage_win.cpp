/*
 * Measures a running process's memory and its handle, GDI and USER object counts from outside it.
 * Each count is first asked of the usual Windows call; where that gives 0, it is counted directly
 * instead. Handles come from the system-wide handle table, GDI objects from the process's own GDI
 * table, and USER objects from its windows. A handle or GDI count that cannot be had empties the
 * whole measure; the window count cannot fail.
 */
#include "process_usage_win.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace zelvar::soak {
namespace {

// SystemExtendedHandleInformation: every handle of every process, with its owner.
constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
// The status on which CountHandles doubles its buffer and asks again.
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

// Of each entry only processId is read; the other fields keep the layout's size and order.
struct HandleEntry {
  void* object;
  ULONG_PTR processId;
  ULONG_PTR handle;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG attributes;
  ULONG reserved;
};

struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  // Declared with one element, but the table holds count entries that follow in the buffer.
  HandleEntry entries[1];
};

// An entry of a process's GDI handle table, as the 64-bit Windows and Wine lay it out:
// a type of 0 marks a free entry.
struct GdiEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
// 8+4+2+1+1+8 bytes with no padding; the single read of the whole table relies on this stride.
static_assert(sizeof(GdiEntry) == 24);
// 65536 entries of 24 bytes, so one read of 1.5 MiB.
constexpr std::size_t kGdiTableEntries = 0x10000;
// Where the 64-bit process environment block holds the table's address.
constexpr std::size_t kPebGdiTableOffset = 0xF8;

// The buffer starts at 1 MiB and doubles on each length mismatch (2, 4, 8 MiB…) until the whole
// table fits. Any other nonzero status gives nothing. The result counts every entry whose owner is
// processId.
std::optional<DWORD> CountHandles(DWORD processId) {
  std::vector<std::byte> buffer(1 << 20);
  NTSTATUS status;
  ULONG needed = 0;
  while ((status = ::NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) == kInfoLengthMismatch) {
    buffer.resize(buffer.size() * 2);
  }
  if (status != 0) return std::nullopt;
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  DWORD count = 0;
  for (ULONG_PTR entry = 0; entry < table->count; ++entry) count += table->entries[entry].processId == processId;
  return count;
}

// A failed query or read, or a null table address, gives nothing. Entries count whatever their
// owner field holds.
std::optional<DWORD> CountGdiObjects(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (::NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0) {
    return std::nullopt;
  }
  std::uint64_t tableAddress = 0;
  SIZE_T read = 0;
  if (!::ReadProcessMemory(process, reinterpret_cast<const std::byte*>(basic.PebBaseAddress) + kPebGdiTableOffset,
                           &tableAddress, sizeof tableAddress, &read) ||
      tableAddress == 0) {
    return std::nullopt;
  }
  std::vector<GdiEntry> table(kGdiTableEntries);
  if (!::ReadProcessMemory(process, reinterpret_cast<const void*>(tableAddress), table.data(),
                           table.size() * sizeof(GdiEntry), &read)) {
    return std::nullopt;
  }
  DWORD count = 0;
  for (const GdiEntry& entry : table) count += entry.type != 0;
  return count;
}

// Shared by both callbacks through their LPARAM.
struct WindowCount {
  DWORD processId;
  DWORD count = 0;
};

// Counts each descendant the process owns and always returns TRUE so the enumeration goes on.
BOOL CALLBACK CountChild(HWND window, LPARAM lParam) {
  auto& windows = *reinterpret_cast<WindowCount*>(lParam);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  windows.count += owner == windows.processId;
  return TRUE;
}

// Windows of other processes are passed over without looking at their children.
BOOL CALLBACK CountTopLevel(HWND window, LPARAM lParam) {
  auto& windows = *reinterpret_cast<WindowCount*>(lParam);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != windows.processId) return TRUE;
  ++windows.count;
  ::EnumChildWindows(window, &CountChild, lParam);
  return TRUE;
}

DWORD CountWindows(DWORD processId) {
  WindowCount windows{processId};
  ::EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  // EnumWindows leaves out message-only windows, so they are walked under HWND_MESSAGE and go
  // through the same callback, children included.
  for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;) {
    CountTopLevel(window, reinterpret_cast<LPARAM>(&windows));
  }
  return windows.count;
}

}  // namespace

std::optional<ProcessUsage> MeasureProcess(HANDLE process) {
  DWORD exitCode = 0;
  // An ended process gives nothing before any counter is read.
  if (!::GetExitCodeProcess(process, &exitCode) || exitCode != STILL_ACTIVE) return std::nullopt;
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
    return std::nullopt;
  }
  ProcessUsage usage;
  // Windows gives the commit charge in both; Wine only in PagefileUsage.
  usage.privateBytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
  usage.workingSet = memory.WorkingSetSize;
  const DWORD processId = ::GetProcessId(process);
  // A handle count of 0 is taken as no answer, the same as a failed call.
  if (!::GetProcessHandleCount(process, &usage.handles) || usage.handles == 0) {
    const auto handles = CountHandles(processId);
    if (!handles) return std::nullopt;
    usage.handles = *handles;
  }
  usage.gdiObjects = ::GetGuiResources(process, GR_GDIOBJECTS);
  if (usage.gdiObjects == 0) {
    const auto gdiObjects = CountGdiObjects(process);
    if (!gdiObjects) return std::nullopt;
    usage.gdiObjects = *gdiObjects;
  }
  usage.userObjects = ::GetGuiResources(process, GR_USEROBJECTS);
  if (usage.userObjects == 0) usage.userObjects = CountWindows(processId);
  return usage;
}

}  // namespace zelvar::soak
