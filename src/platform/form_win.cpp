/*
 * Implements Form on top of Window and the Application singleton. CreateForm initialises the
 * application, parents the window to the application's handle and only then reports the form as
 * created. Show, Hide and SetCaption do nothing, and Visible answers false, until the window
 * exists. WM_CLOSE goes to OnCloseRequested, so closing never destroys the window by default
 * handling.
 */
#include "platform/form.h"

#include "platform/application.h"

namespace zelvar {

// Forms have no component owner; they own the components created with them.
Form::Form(std::string name) : Component(nullptr, std::move(name)) {}

Form::~Form() {
  // The application hears of the end while the form's window still exists.
  Application::Instance().FormDestroyed(*this);
  Destroy();
}

bool Form::CreateForm(const WindowClass& windowClass, const std::wstring& caption,
                      WindowPlacement placement) {
  Application& application = Application::Instance();
  if (!application.Initialize()) return false;
  placement.parent = application.Handle();
  if (!Create(windowClass, caption, placement)) return false;
  application.FormCreated(*this);
  return true;
}

bool Form::Visible() const { return Exists() && ::IsWindowVisible(Handle()); }

void Form::Show() {
  if (!Exists()) return;
  ::ShowWindow(Handle(), SW_SHOW);
}

void Form::Hide() {
  if (Exists()) ::ShowWindow(Handle(), SW_HIDE);
}

void Form::SetCaption(const std::wstring& caption) {
  if (Exists()) ::SetWindowTextW(Handle(), caption.c_str());
}

void Form::OnCloseRequested() {
  if (Application::Instance().MainForm() == this) {
    Application::Instance().Terminate();
  } else {
    Hide();
  }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    OnCloseRequested();
    // Answering 0 here skips DefWindowProc, which would destroy the window on WM_CLOSE.
    return 0;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace zelvar
