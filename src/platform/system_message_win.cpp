/*
 * Asks FormatMessageW for the system's text of an error code, using a fixed buffer of 512 wide
 * characters, and trims the line ends and spaces that follow it.
 */
#include "platform/system_message_win.h"

#include <windows.h>

#include <iterator>

namespace zelvar {

std::wstring SystemMessage(unsigned long code) {
  wchar_t text[512] = {};
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                  static_cast<DWORD>(std::size(text)), nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
  // An unknown code gives length 0, as does text made only of line ends and spaces; either way the
  // number stands in.
  if (length == 0) return L"Error " + std::to_wstring(code) + L".";
  return std::wstring(text, length);
}

}  // namespace zelvar
