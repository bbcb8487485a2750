#pragma once
// A form whose controls come from one table: it makes its window hidden and centred on
// the desktop with a client area of a size given at 96 DPI, makes the controls, gives
// them the keyboard of a dialog, and lays everything out again for the DPI of the
// screen it is on whenever that changes.
#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/form.h"
#include "widgets/control_set_win.h"
#include "widgets/dialog_keys_win.h"

namespace zelvar {

struct TableFormLook {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  SIZE designClient;  // at 96 DPI
  HMENU menu = nullptr;
};

class TableForm : public Form {
 public:
  UINT Dpi() const noexcept { return dpi_; }
  const ControlSet& Controls() const noexcept { return controls_; }
  ControlSet& Controls() noexcept { return controls_; }
  const UiFonts& Fonts() const noexcept { return *fonts_; }
  // Whether the form is its thread's active window, as its last WM_ACTIVATE told: known
  // without asking the window system (under Wine a round trip to its server).
  bool Active() const noexcept { return active_; }
  // After a caption or an entry's text changed: the controls get room for their texts,
  // and the window grows if they need it.
  void Refit();

 protected:
  using Form::Form;

  bool CreateTable(const TableFormLook& look, const std::wstring& caption, std::span<const ControlPlan> table,
                   int firstControlId);

  // The windows the table's hosts 1, 2, ... stand for (host 0 is the form), made once the
  // form's window exists.
  virtual std::vector<HWND> CreateExtraHosts() { return {}; }
  // After the table's controls were placed for a DPI: what the form places itself.
  virtual void PlaceExtras(UINT) {}
  // The face under the controls; `dc` covers the client area.
  virtual void PaintFace(HDC dc, const RECT& client);
  // A WM_COMMAND that no control sent: a menu choice or a dialog key (IDOK, IDCANCEL).
  virtual void Command(UINT) {}
  virtual void ContextMenu(POINT) {}

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyDpi(UINT dpi);
  void FitClient();
  SIZE WindowSizeAt(UINT dpi) const;

  TableFormLook look_{};
  UINT dpi_ = 96;
  bool active_ = false;
  int extraClientWidth_ = 0;  // in device pixels, for texts wider than the table left room for
  ControlSet controls_;
  std::unique_ptr<UiFonts> fonts_;
  UniqueIcon smallIcon_;
  UniqueIcon bigIcon_;
  std::unique_ptr<DialogKeys> keys_;
};

}  // namespace zelvar
