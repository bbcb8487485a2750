#include <windows.h>
#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "app/about_window_win.h"
#include "app/file_places_win.h"
#include "app/main_window_win.h"
#include "minimode/minimode_panel_win.h"
#include "platform/application.h"
#include "platform/failure_reporter_win.h"
#include "platform/program_guard_win.h"
#include "platform/system_libraries_win.h"
#include "system/single_instance_win.h"

namespace {

using namespace zelvar;

void ShowFailure(const std::wstring& what) {
  ::MessageBoxW(nullptr, what.c_str(), Application::Instance().Title().c_str(), MB_OK | MB_ICONERROR);
}

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(what);
}

int RunProgram() {
  Application& application = Application::Instance();
  application.SetTitle(L"Zelvar");
  // Before anything is made: a second copy ends with no window shown, no tray icon, no
  // hotkey and no file written.
  const SingleInstance oneCopy(application.Title(), Application::kWindowClassName);
  if (oneCopy.OtherCopy()) {
    oneCopy.BringOtherCopyForward();
    return 0;
  }

  const INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS | ICC_UPDOWN_CLASS};
  ::InitCommonControlsEx(&controls);
  const FailureReporter reporter(ShowFailure);
  Require(application.Initialize(), "the application window could not be made");

  // The panel is made first: it is the application's main form.
  MiniModePanel panel;
  Require(panel.CreateWindowAndShell(), "the MiniMode panel could not be made");

  AboutWindow about;
  MainWindow mainWindow(about, LocateFilePlaces());
  Require(mainWindow.CreateWindowAndControls(), "the main window could not be made");
  mainWindow.NotifyLoaded();
  mainWindow.Logic().OnCreated();
  Require(about.CreateWindowAndControls(), "the About window could not be made");

  mainWindow.AttachPanel(panel);

  mainWindow.Logic().StartUp();
  return application.Run();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // First of all: a library that the system or a dialog loads later is looked for in
  // the system folder only, never beside the program, where a planted copy would run
  // inside Zelvar.
  ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  LoadDelayLoadedSystemLibraries();
  return RunGuarded(RunProgram, ShowFailure);
}
