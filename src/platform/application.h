#pragma once
// The application object: the program's title, the hidden top-level application window
// that owns the taskbar button (forms are owned by it and have no buttons of their own),
// the main form (the first form created), and the message loop.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace zelvar {

class Form;

class Application final : public Window {
 public:
  // Sees every message of the application window before it is handled; returns true
  // to consume it (result in `result`).
  using MessageHook = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  // The class of the application window; another copy of the program is told by it.
  static constexpr wchar_t kWindowClassName[] = L"ZelvarApplication";

  static Application& Instance();

  // Creates the application window. Safe to call again.
  bool Initialize();

  const std::wstring& Title() const noexcept { return title_; }
  void SetTitle(const std::wstring& title);

  Form* MainForm() const noexcept { return mainForm_; }
  void FormCreated(Form& form);
  void FormDestroyed(Form& form);

  // Whether Run shows the main form first (false: it starts hidden).
  void SetShowMainForm(bool show) noexcept { showMainForm_ = show; }

  void Minimize();
  void Restore();
  // Brings the application window to the foreground (the tray and popup menus need it).
  void BringToFront();

  // Ends the message loop once control returns to it.
  void Terminate();
  bool Terminated() const noexcept { return terminated_; }
  int Run();

  int AddHook(MessageHook hook);
  void RemoveHook(int id);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Application() = default;

  std::wstring title_;
  Form* mainForm_ = nullptr;
  bool showMainForm_ = true;
  bool terminated_ = false;
  int nextHookId_ = 1;
  std::vector<std::pair<int, MessageHook>> hooks_;
};

}  // namespace zelvar
