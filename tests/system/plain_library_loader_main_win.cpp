// The control for the planting test: loads each library named on its command line with
// a plain LoadLibraryW, as a program does that never narrowed where libraries are looked
// for, so that one lying beside it comes first. Answers how many could not be loaded.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  int notLoaded = 0;
  for (int arg = 1; arg < argc; ++arg) {
    if (!::LoadLibraryW(argv[arg])) ++notLoaded;
  }
  return notLoaded;
}
