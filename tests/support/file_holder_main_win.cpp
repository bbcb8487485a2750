// A second program for the suites: holds the file named on its command line open,
// shared with nobody, and says "held" on its standard output; lets go when its standard
// input ends.
#include <windows.h>

#include "platform/unique_handle.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const zelvar::UniqueFile file(
      ::CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return 1;
  DWORD done = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), "held\n", 5, &done, nullptr);
  char ignored = 0;
  while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &ignored, 1, &done, nullptr) && done > 0) {
  }
  return 0;
}
