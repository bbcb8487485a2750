#include <windows.h>

#include "platform/application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zelvar::Application& application = zelvar::Application::Instance();
  application.SetTitle(L"Zelvar");
  if (!application.Initialize()) return 1;
  return application.Run();
}
