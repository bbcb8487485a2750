#pragma once
// A top-level window of the program: owned by the application window, so it has no
// taskbar button of its own, and a component owner for the components it holds.
#include <windows.h>

#include <string>

#include "platform/component.h"
#include "platform/window.h"

namespace zelvar {

class Form : public Window, public Component {
 public:
  explicit Form(std::string name);
  ~Form() override;

  bool Visible() const;
  void Show();
  void Hide();
  void SetCaption(const std::wstring& caption);

 protected:
  // Creates the window owned by the application window and registers the form with
  // the application (the first form becomes the main form).
  bool CreateForm(const WindowClass& windowClass, const std::wstring& caption, WindowPlacement placement);

  // Closing the main form ends the program; any other form only hides.
  virtual void OnCloseRequested();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace zelvar
