#include "hotkeys/hotkey_text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "hotkeys/key_name_rule.h"
#include "platform/name_case.h"

namespace zelvar {
namespace {

constexpr std::uint16_t kFirstNamedKey = 8;
constexpr std::uint16_t kLastKey = 255;

bool IsBlankOrControl(wchar_t c) { return c <= L' ' || c == 0x7F; }

std::wstring_view Trimmed(std::wstring_view part) {
  while (!part.empty() && IsBlankOrControl(part.front())) part.remove_prefix(1);
  while (!part.empty() && IsBlankOrControl(part.back())) part.remove_suffix(1);
  return part;
}

// Parts between the "+" signs; a part that is nothing but blanks is no part at all.
std::vector<std::wstring_view> SplitAtPlus(std::wstring_view text) {
  std::vector<std::wstring_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t plus = std::min(text.find(L'+', start), text.size());
    std::wstring_view part = text.substr(start, plus - start);
    part.remove_prefix(std::min(part.find_first_not_of(L' '), part.size()));
    if (!part.empty()) parts.push_back(Trimmed(part));
    start = plus + 1;
  }
  return parts;
}

// A name the layout could not give (empty) matches nothing, not even an empty part:
// otherwise a part of control characters would name the first unnamed key.
bool SameName(std::wstring_view part, std::wstring_view name) {
  return !name.empty() && EqualIgnoringCase(part, name);
}

bool IsCapitalsOnly(std::wstring_view name) {
  return std::ranges::all_of(name, [](wchar_t c) { return c >= L'A' && c <= L'Z'; });
}

}  // namespace

HotkeyText::HotkeyText(const KeyNameSource& keys)
    : keys_(keys),
      modifiers_{keys.KeyName(kVkControl), keys.KeyName(kVkShift), keys.KeyName(kVkMenu),
                 L"Win"} {
  // Layouts that write their Alt in capitals get a Win in capitals to match.
  if (IsCapitalsOnly(modifiers_.alt)) modifiers_.win = L"WIN";
}

std::wstring HotkeyText::FormatHotkey(HotkeyValue value) const {
  const std::array<std::pair<HotkeyValue, const std::wstring*>, 4> prefixOrder{{
      {kCtrlBit, &modifiers_.ctrl},
      {kShiftBit, &modifiers_.shift},
      {kAltBit, &modifiers_.alt},
      {kWinBit, &modifiers_.win},
  }};
  std::wstring text;
  for (const auto& [bit, name] : prefixOrder) {
    if (value & bit) text += *name + L'+';
  }
  return text + keys_.KeyName(VirtualKeyOf(value));
}

HotkeyValue HotkeyText::ParseHotkey(std::wstring_view text) const {
  const std::vector<std::wstring_view> parts = SplitAtPlus(text);
  if (parts.empty()) return 0;
  HotkeyValue modifiers = 0;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const HotkeyValue bit = ModifierBitOf(parts[i]);
    if (bit == 0) return 0;
    modifiers |= bit;
  }
  const std::uint16_t key = KeyOf(parts.back());
  return key == 0 ? 0 : JoinHotkey(key, modifiers);
}

// Wine's layouts call Ctrl "Control": a file written there (the package's own hotkey
// file is) reads on Windows too. An empty name matches nothing.
HotkeyValue HotkeyText::ModifierBitOf(std::wstring_view word) const {
  const std::array<std::pair<HotkeyValue, std::array<std::wstring_view, 3>>, 4> readingOrder{{
      {kShiftBit, {L"Shift", modifiers_.shift, {}}},
      {kCtrlBit, {L"Ctrl", modifiers_.ctrl, L"Control"}},
      {kAltBit, {L"Alt", modifiers_.alt, {}}},
      {kWinBit, {L"Win", modifiers_.win, {}}},
  }};
  for (const auto& [bit, names] : readingOrder) {
    if (std::ranges::any_of(names, [word](std::wstring_view name) { return SameName(word, name); })) return bit;
  }
  return 0;
}

// Exact, letter case included: "ctrl" is not refused here and so names the Control
// key itself through the look-up.
bool HotkeyText::IsModifierName(std::wstring_view part) const {
  const std::array<std::wstring_view, 8> names{
      L"Ctrl", modifiers_.ctrl, L"Alt", modifiers_.alt,
      L"Shift", modifiers_.shift, L"Win", modifiers_.win,
  };
  return std::ranges::find(names, part) != names.end();
}

std::uint16_t HotkeyText::KeyOf(std::wstring_view part) const {
  if (part.size() == 1) {
    // Digits and letters are their own virtual-key codes, whatever the layout.
    wchar_t c = part.front();
    if (c >= L'a' && c <= L'z') c -= L'a' - L'A';
    if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z')) return static_cast<std::uint16_t>(c);
    return KeyNamed(part);
  }
  // The keypad plus key is called "Num +": its name holds the separator, so the text
  // came apart there.
  const std::wstring_view name = part == L"Num" ? std::wstring_view(L"Num +") : part;
  if (IsModifierName(name)) return 0;
  return KeyNamed(name);
}

// The lowest code wins when two keys share a name.
std::uint16_t HotkeyText::KeyNamed(std::wstring_view name) const {
  for (std::uint16_t key = kFirstNamedKey; key <= kLastKey; ++key) {
    if (SameName(name, keys_.KeyName(static_cast<std::uint8_t>(key)))) return key;
  }
  return 0;
}

}  // namespace zelvar
