/*
 * Provides key-name checks that run against any KeyNameSource. KeysByName scans codes 8 to 255
 * once and groups them by name, ignoring case. ExpectEntryValuesReadBack formats and parses every
 * modifier set for keys whose name is their own, and ExpectSharedNamesReadAsTheLowestKey parses
 * each shared name alone. Both build their own HotkeyText over the same source, report failures
 * through gtest and return how many checks ran, so callers can demand a minimum.
 */
#include "layout_properties.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_rule.h"
#include "platform/name_case.h"

namespace zelvar {
namespace {

constexpr int kFirstNamedKey = 8;

struct NamedKey {
  std::wstring name;
  std::vector<int> keys;  // ascending
};

// Keys from 8 up grouped by name, letter case aside.
std::vector<NamedKey> KeysByName(const KeyNameSource& source) {
  // Groups keep the order of their first key; the lookup is linear over the groups.
  std::vector<NamedKey> groups;
  for (int key = kFirstNamedKey; key <= 255; ++key) {
    const std::wstring name = source.KeyName(static_cast<std::uint8_t>(key));
    // A key without a name is skipped and belongs to no group.
    if (name.empty()) continue;
    auto group = std::ranges::find_if(
        groups, [&](const NamedKey& g) { return EqualIgnoringCase(g.name, name); });
    if (group == groups.end()) {
      groups.push_back({name, {key}});
    } else {
      // Keys arrive in rising order, so each group's keys stay ascending and front() is the
      // lowest.
      group->keys.push_back(key);
    }
  }
  return groups;
}

bool IsModifierKey(int key) { return key == kVkShift || key == kVkControl || key == kVkMenu; }

// A name holding "+" is passed over unless it is exactly "Num +".
bool TextCanCarry(const std::wstring& name) {
  return name == L"Num +" || name.find(L'+') == std::wstring::npos;
}

bool IsLetterOrDigit(const std::wstring& name) {
  if (name.size() != 1) return false;
  const wchar_t c = name[0];
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

}  // namespace

int ExpectEntryValuesReadBack(const KeyNameSource& keys) {
  const HotkeyText text(keys);
  int tried = 0;
  for (const NamedKey& group : KeysByName(keys)) {
    const int key = group.keys.front();
    // Shared names, Shift, Ctrl, Alt and names that TextCanCarry rejects are left out here.
    if (group.keys.size() > 1 || IsModifierKey(key) || !TextCanCarry(group.name)) continue;
    // Steps by kShiftBit from no modifier up to all three together.
    for (HotkeyValue modifiers = 0; modifiers <= (kShiftBit | kCtrlBit | kAltBit);
         modifiers += kShiftBit) {
      const HotkeyValue value = JoinHotkey(static_cast<std::uint16_t>(key), modifiers);
      const std::wstring formatted = text.FormatHotkey(value);
      EXPECT_EQ(text.ParseHotkey(formatted), value)
          << "key " << key << ": " << testing::PrintToString(formatted);
      ++tried;
    }
  }
  return tried;
}

int ExpectSharedNamesReadAsTheLowestKey(const KeyNameSource& keys) {
  const HotkeyText text(keys);
  const ModifierNames& m = text.Modifiers();
  // The list holds both the English words and the layout's own modifier names, so a group named
  // like either is excluded.
  const std::wstring modifierNames[] = {L"Ctrl", L"Shift", L"Alt", L"Win",
                                        m.ctrl, m.shift, m.alt, m.win};
  int tried = 0;
  for (const NamedKey& group : KeysByName(keys)) {
    if (group.keys.size() < 2 || !TextCanCarry(group.name) || IsLetterOrDigit(group.name) ||
        std::ranges::find(modifierNames, group.name) != std::end(modifierNames)) {
      continue;
    }
    // Parsing the bare name must give the group's lowest key, with no modifier bits.
    EXPECT_EQ(text.ParseHotkey(group.name), static_cast<HotkeyValue>(group.keys.front()))
        << testing::PrintToString(group.name);
    ++tried;
  }
  return tried;
}

}  // namespace zelvar
