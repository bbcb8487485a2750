#include <windows.h>
#include <commctrl.h>

#include "app/main_window_win.h"
#include "app/about_window_win.h"
#include "minimode/minimode_panel_win.h"
#include "platform/application.h"

namespace {

void ShowFailure(const std::wstring& what) {
  ::MessageBoxW(nullptr, what.c_str(), zelvar::Application::Instance().Title().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zelvar;
  const INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS | ICC_UPDOWN_CLASS};
  ::InitCommonControlsEx(&controls);
  Window::SetFailureReporter(ShowFailure);

  Application& application = Application::Instance();
  application.SetTitle(L"Zelvar");
  if (!application.Initialize()) return 1;

  // The panel is made first: it is the application's main form.
  MiniModePanel form2;
  if (!form2.CreateWindowAndShell()) return 1;

  AboutWindow form4;
  MainWindow form3(form4);
  if (!form3.CreateWindowAndControls()) return 1;
  form3.NotifyLoaded();
  form3.Logic().OnCreated();
  if (!form4.CreateWindowAndControls()) return 1;

  form2.SetPopupMenu(&form3.TrayMenu());
  form2.OnShow = [&form3](Component&) { form3.Tray().HideTaskbarButton(); };

  form3.Logic().StartUp();
  return application.Run();
}
