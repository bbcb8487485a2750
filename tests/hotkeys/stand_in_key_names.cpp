#include "stand_in_key_names.h"

#include <string_view>
#include <utility>

#include "hotkeys/key_name_rule.h"

namespace zelvar {
namespace {

struct NamedKey {
  std::uint8_t key;
  const wchar_t* name;
};

constexpr NamedKey kUsEnglishNames[] = {
    {8, L"Backspace"}, {9, L"Tab"}, {13, L"Enter"}, {16, L"Shift"}, {17, L"Ctrl"},
    {18, L"Alt"}, {19, L"Pause"}, {20, L"Caps Lock"}, {27, L"Esc"}, {32, L"Space"},
    {33, L"Page Up"}, {34, L"Page Down"}, {35, L"End"}, {36, L"Home"}, {37, L"Left"},
    {38, L"Up"}, {39, L"Right"}, {40, L"Down"}, {45, L"Insert"}, {46, L"Delete"},
    {106, L"Num *"}, {107, L"Num +"}, {109, L"Num -"}, {110, L"Num Del"}, {111, L"Num /"},
    {144, L"Num Lock"}, {145, L"Scroll Lock"},
    // The left and right modifier keys; only the right Shift has a name of its own.
    {160, L"Shift"}, {161, L"Right Shift"}, {162, L"Ctrl"}, {163, L"Ctrl"}, {164, L"Alt"},
    {165, L"Alt"},
    // The volume and track keys carry the scan codes of letter keys.
    {173, L"D"}, {174, L"C"}, {175, L"B"}, {176, L"P"}, {177, L"Q"}, {178, L"J"}, {179, L"G"},
    {186, L";"}, {187, L"="}, {188, L","}, {189, L"-"}, {190, L"."}, {191, L"/"},
    {192, L"`"}, {219, L"["}, {220, L"\\"}, {221, L"]"}, {222, L"'"},
};

}  // namespace

StandInKeyNames StandInKeyNames::UsEnglish() {
  StandInKeyNames keys;
  for (const NamedKey& k : kUsEnglishNames) keys.names_[k.key] = k.name;
  // Digits and letters are named by their own characters, which are their codes.
  for (wchar_t c : std::wstring_view(L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    keys.names_[c] = std::wstring(1, c);
  }
  for (int i = 0; i <= 9; ++i) keys.names_[96 + i] = L"Num " + std::to_wstring(i);
  for (int i = 1; i <= 24; ++i) keys.names_[111 + i] = L"F" + std::to_wstring(i);
  return keys;
}

StandInKeyNames& StandInKeyNames::Rename(std::uint8_t virtualKey, std::wstring name) {
  names_[virtualKey] = std::move(name);
  return *this;
}

std::wstring StandInKeyNames::KeyName(std::uint8_t virtualKey) const {
  return WithMediaKeyFallback(virtualKey, names_[virtualKey]);
}

}  // namespace zelvar
