#pragma once
// A program's start, timed from the moment its process is made to the moment its icon
// is in the tray.
#include <windows.h>

#include <string>

namespace zelvar::bench {

struct StartedProgram {
  DWORD processId;
  double milliseconds;
};

// Starts the program in its own folder and waits for an icon in the tray that was not
// there before. Throws std::runtime_error when the program ends, shows a message box or
// brings no icon within the step time.
StartedProgram StartToTray(const std::wstring& program);

}  // namespace zelvar::bench
