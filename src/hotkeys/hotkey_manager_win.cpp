#include "hotkeys/hotkey_manager_win.h"

#include <algorithm>
#include <string>

namespace zelvar {
namespace {

constexpr WindowClass kManagerClass{L"ZelvarHotKeyManager"};

std::wstring AtomName(HotkeyValue value) { return L"HotKeyManagerHotKey" + std::to_wstring(value); }

}  // namespace

HotkeyManager::HotkeyManager(Component* owner, std::string name) : Component(owner, std::move(name)) {
  // A message-only window: it needs no place on screen, only WM_HOTKEY.
  WindowPlacement placement;
  placement.parent = HWND_MESSAGE;
  Create(kManagerClass, L"", placement);
}

HotkeyManager::~HotkeyManager() {
  OnHotkeyPressed = nullptr;
  DropAllCombinations();
  Destroy();
}

std::uint16_t HotkeyManager::RegisterCombination(HotkeyValue value) {
  const HotkeyRegistration registration = ToRegistration(value);
  // Room for the entry first: once the system holds the registration, nothing may throw.
  entries_.reserve(entries_.size() + 1);
  // Adding an existing name returns the same atom with one more reference; a failed
  // registration gives that reference back as its owner goes.
  UniqueAtom atom(::GlobalAddAtomW(AtomName(value).c_str()));
  if (!atom) return 0;
  UniqueHotkeyRegistration registered(Handle(), atom.get(), registration.modifiers, registration.virtualKey);
  if (!registered) return 0;
  const std::uint16_t id = atom.get();
  entries_.push_back({value, std::move(atom), std::move(registered)});
  return id;
}

std::uint16_t HotkeyManager::ReplaceCombination(std::uint16_t oldId, HotkeyValue value) {
  const bool known = std::ranges::any_of(entries_, [oldId](const Entry& e) { return e.Id() == oldId; });
  if (!known) return 0;
  DropCombination(oldId);
  return RegisterCombination(value);
}

bool HotkeyManager::DropCombination(std::uint16_t id) {
  const auto entry = std::ranges::find(entries_, id, &Entry::Id);
  if (entry == entries_.end()) return false;
  const bool unregistered = entry->registration.Release();
  entries_.erase(entry);
  return unregistered;
}

void HotkeyManager::DropAllCombinations() {
  // Newest first, as they came.
  while (!entries_.empty()) entries_.pop_back();
}

bool HotkeyManager::IsRegisteredCombination(HotkeyValue value) const {
  return std::ranges::any_of(entries_, [value](const Entry& e) { return e.value == value; });
}

LRESULT HotkeyManager::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY && OnHotkeyPressed) {
    const HotkeyValue value = FromHotkeyMessage(lParam);
    if (IsRegisteredCombination(value)) OnHotkeyPressed(value, LOWORD(wParam));
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace zelvar
