/*
 * Holds the one table of the thirteen actions, a constexpr row each, and looks rows up by action
 * number. The rows sit in action-number order, which is checked at compile time. RowOf and
 * InitialHotkeySlots therefore index the array by number minus one instead of searching, and
 * callers that need every action walk ActionTable().
 */
#include "app/action_table.h"

#include <array>

namespace zelvar {
namespace {

constexpr HotkeyValue kF8 = 119;
constexpr HotkeyValue kF9 = 120;
constexpr HotkeyValue kF10 = 121;
constexpr HotkeyValue kF11 = 122;

// Sets the Alt flag on a letter's code, so Alt('Q') is kAltBit with 'Q' in the low bits.
constexpr HotkeyValue Alt(char key) { return kAltBit | static_cast<HotkeyValue>(key); }

// Each row's substitute modifiers match its initial hotkey: rows started with Alt substitute Alt,
// rows started with Ctrl substitute Ctrl, and the four plain function-key rows substitute nothing.
// Each entry sits 16 pixels below its label, at the same x.
constexpr std::array<ActionRow, kActionCount> kRows{{
    {Action::Previous, {"MainMenu.Previous", L"Previous"}, L"Previous",
     {"MiniMode.Previous", L"Previous"}, kF10, 0, {112, 8}, {112, 24}},
    {Action::PlayPause, {"MainMenu.Play/Pause", L"Play/Pause"}, L"Play/Pause",
     {"MiniMode.Play/Pause", L"Play"}, kF8, 0, {32, 8}, {32, 24}},
    {Action::Stop, {"MainMenu.Stop", L"Stop"}, L"Stop", {"MiniMode.Stop", L"Stop"}, kF9, 0,
     {32, 48}, {32, 64}},
    {Action::Next, {"MainMenu.Next", L"Next"}, L"Next", {"MiniMode.Next", L"Next"}, kF11, 0,
     {112, 48}, {112, 64}},
    {Action::RepeatAll, {"MainMenu.Repeat", L"Repeat All"}, L"Repeat All",
     {"MiniMode.RepeatAll", L"Repeat"}, Alt('Q'), kAltBit, {32, 224}, {32, 240}},
    {Action::ShowMiniMode, {"MainMenu.MiniMode", L"Show MiniMode"}, L"Show MiniMode",
     {"MiniMode.MiniMode", L"MiniMode"}, Alt('A'), kAltBit, {32, 160}, {32, 176}},
    {Action::SkipBack5Sec, {"MainMenu.<<Skip", L"<< Skip 5 sec"}, L"<< Skip 5 sec",
     {"MiniMode.<<Skip", L"<<"}, kCtrlBit | kF10, kCtrlBit, {192, 8}, {192, 24}},
    {Action::SkipForward5Sec, {"MainMenu.Skip>>", L"Skip 5 sec >>"}, L"Skip 5 sec >>",
     {"MiniMode.Skip>>", L">>"}, kCtrlBit | kF11, kCtrlBit, {192, 48}, {192, 64}},
    {Action::StartClosePlayer, {"MainMenu.WinAmp", L"Start/Close WinAmp"},
     L"Start/Close WinAmp", {"MiniMode.WinAmp", L"WinAmp"}, Alt('W'), kAltBit, {32, 280},
     {32, 296}},
    {Action::ShowMainMenu, {"MainMenu.MainMenu", L"Show MainMenu"}, L"Show MainMenu",
     {"MiniMode.MainMenu", L"MainMenu"}, Alt('S'), kAltBit, {32, 104}, {32, 120}},
    // The list name differs from the caption.
    {Action::Shuffling, {"MainMenu.Shuffle", L"Shuffling"}, L"Shuffle",
     {"MiniMode.Shuffle", L"Shuffle"}, Alt('E'), kAltBit, {232, 224}, {232, 240}},
    // The panel's English captions of the two volume actions are "Silence" and "Volume".
    {Action::VolumeUp, {"MainMenu.VolumeUp", L"Volume Up"}, L"Volume Up",
     {"MiniMode.VolumeUp", L"Silence"}, Alt('D'), kAltBit, {232, 112}, {232, 128}},
    {Action::VolumeDown, {"MainMenu.VolumeDown", L"Volume Down"}, L"Volume Down",
     {"MiniMode.VolumeDown", L"Volume"}, Alt('F'), kAltBit, {232, 160}, {232, 176}},
}};

// Fails the build if a row is out of place; swapping the Stop and Next rows, for example, makes
// kRows[2] report number 4.
constexpr bool InNumberOrder() {
  for (int i = 0; i < kActionCount; ++i) {
    if (NumberOf(kRows[i].action) != i + 1) return false;
  }
  return true;
}
static_assert(InNumberOrder());
static_assert(kActionCount == kHotkeySlotCount, "one hotkey slot per action");

}  // namespace

std::span<const ActionRow, kActionCount> ActionTable() { return kRows; }

// The action must be one of the thirteen enumerators. RowOf(Action::Stop) reads kRows[2], since
// Stop is number 3.
const ActionRow& RowOf(Action action) { return kRows[NumberOf(action) - 1]; }

HotkeySlots InitialHotkeySlots() {
  HotkeySlots slots{};
  // Slot n-1 takes action n's initial hotkey; the two counts are asserted equal above.
  for (const ActionRow& row : kRows) slots[NumberOf(row.action) - 1] = row.initialHotkey;
  return slots;
}

}  // namespace zelvar
