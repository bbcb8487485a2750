/*
 * Walks every top-level window with EnumWindows, passing the search state through lParam, and
 * stops at the first window whose owning process and class name match.
 */
#include "support/process_window_win.h"

#include <string_view>

namespace zelvar::test_support {
namespace {

struct Search {
  DWORD processId;
  std::wstring_view className;
  bool shownOnly;
  HWND found = nullptr;
};

BOOL CALLBACK Check(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  wchar_t name[64] = {};
  const int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // GetClassNameW cuts names to 63 characters, so a className longer than that never matches.
  if (processId != search.processId || std::wstring_view(name, length) != search.className) return TRUE;
  if (search.shownOnly && !::IsWindowVisible(window)) return TRUE;
  search.found = window;
  // Returning FALSE stops the walk at the first match, so with several matching windows
  // EnumWindows' order decides which one is found.
  return FALSE;
}

}  // namespace

HWND ProcessWindow(DWORD processId, const wchar_t* className, bool shownOnly) {
  Search search{processId, className, shownOnly};
  ::EnumWindows(&Check, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace zelvar::test_support
