/*
 * Ties the main window's check item to StartWithWindows, on Run keys this item owns.
 */
#include "app/start_with_windows_win.h"

#include <utility>

#include "app/main_window_layout_win.h"
#include "platform/module_path_win.h"
#include "widgets/check_item_win.h"

namespace zelvar {

StartWithWindowsItem::StartWithWindowsItem(const LanguageTexts& texts,
                                           std::function<void(const std::wstring&)> showMessage)
    : logic_(keys_, texts), showMessage_(std::move(showMessage)) {}

void StartWithWindowsItem::Bind(ControlSet& mainWindowControls) {
  using main_window_layout::Control;
  auto& item = mainWindowControls.Widget<CheckItemControl>(Control::StartWithWindowsCheck);
  // Set before the handler is bound, so showing the first state runs no click handling.
  item.SetChecked(logic_.Registered());
  // The handler keeps `this` and the item by reference, so neither may go while the control can
  // still notify.
  mainWindowControls.Bind(Control::StartWithWindowsCheck, [this, &item](WORD notification) {
    if (notification != BN_CLICKED) return;
    const StartWithWindowsShown shown = logic_.Clicked(item.Checked(), ModulePath(nullptr));
    item.SetChecked(shown.checked);
    if (shown.message) showMessage_(*shown.message);
  });
}

}  // namespace zelvar
