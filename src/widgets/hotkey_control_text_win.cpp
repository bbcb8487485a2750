/*
 * Rebuilds the text a hotkey control shows from its HKM_GETHOTKEY value. The system's names for
 * Ctrl, Shift and Alt come first, in that order, each followed by " + ", and then the key's own
 * name. It then measures that text in the control's font on a memory context.
 */
#include "widgets/hotkey_control_text_win.h"

#include <commctrl.h>

#include <iterator>

#include "widgets/gdi_scope_win.h"

namespace zelvar {
namespace {

std::wstring NameOfKey(UINT virtualKey, bool extended) {
  // GetKeyNameText expects the scan code in bits 16 to 23 of its argument and the extended-key
  // flag in bit 24.
  const UINT scanCode = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  wchar_t name[128] = {};
  ::GetKeyNameTextW(static_cast<LONG>((scanCode << 16) | (extended ? 1u << 24 : 0u)), name,
                    static_cast<int>(std::size(name)));
  return name;
}

}  // namespace

std::wstring HotkeyControlText(HWND hotkeyControl) {
  // The low byte is the virtual key and the high byte the HOTKEYF_ modifier flags.
  const auto value = static_cast<WORD>(::SendMessageW(hotkeyControl, HKM_GETHOTKEY, 0, 0));
  const UINT key = LOBYTE(value);
  const UINT modifiers = HIBYTE(value);
  std::wstring text;
  const std::pair<UINT, UINT> modifierKeys[] = {
      {HOTKEYF_CONTROL, VK_CONTROL}, {HOTKEYF_SHIFT, VK_SHIFT}, {HOTKEYF_ALT, VK_MENU}};
  for (const auto& [flag, modifierKey] : modifierKeys) {
    if (modifiers & flag) text += NameOfKey(modifierKey, false) + L" + ";
  }
  // Modifiers with no key leave the trailing " + ", so Ctrl alone is measured as the name of Ctrl
  // followed by " + ".
  if (key != 0) text += NameOfKey(key, (modifiers & HOTKEYF_EXT) != 0);
  return text;
}

int HotkeyControlTextWidth(HWND hotkeyControl) {
  const std::wstring text = HotkeyControlText(hotkeyControl);
  // A memory DC of the screen measures as the control's own would, without the window
  // system making one for it (under Wine, round trips to its server).
  const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return 0;
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(hotkeyControl, WM_GETFONT, 0, 0));
  // A control with no font set is measured in the stock GUI font.
  SelectedObject selected(dc.get(), font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE extent{};
  ::GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

}  // namespace zelvar
