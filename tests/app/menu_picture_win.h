#pragma once
// An open popup menu of another program, read from the screen as a user reads it: its
// items are the lines of text from top to bottom (separators carry none), and an item is
// checked when a mark stands left of where the texts begin. Under Wine another
// program's menu cannot be asked for its items' states.
#include <windows.h>

#include <vector>

namespace zelvar::test {

struct MenuRow {
  bool checked = false;
  // A point on the item's text, in screen coordinates, to click it.
  POINT at{};
};

std::vector<MenuRow> ReadMenuRows(HWND menu);

// The checked marks, one per row.
std::vector<bool> CheckedMarks(const std::vector<MenuRow>& rows);

}  // namespace zelvar::test
