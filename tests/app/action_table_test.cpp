#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/action_table.h"

namespace zelvar {
namespace {

// The entry controls' initial words as the main window's layout gives them.
TEST(ActionTable, InitialHotkeysAreTheLayoutsWords) {
  const HotkeyValue words[kActionCount] = {121,   119,   120,   122,   32849, 32833, 16505,
                                           16506, 32855, 32851, 32837, 32836, 32838};
  for (const ActionRow& row : ActionTable()) {
    EXPECT_EQ(row.initialHotkey, words[NumberOf(row.action) - 1]) << NumberOf(row.action);
  }
}

// A refused key gets the modifiers its entry starts with, so the entry keeps its kind.
TEST(ActionTable, EachEntrySubstitutesTheModifiersOfItsInitialHotkey) {
  for (const ActionRow& row : ActionTable()) {
    EXPECT_EQ(row.substituteModifiers, ModifierBitsOf(row.initialHotkey)) << NumberOf(row.action);
  }
}

TEST(ActionTable, UsedListNamesAreTheInitialNotUsedList) {
  std::vector<std::wstring> names;
  for (const ActionRow& row : ActionTable()) names.emplace_back(row.usedListName);
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::wstring>{
                       L"<< Skip 5 sec", L"Next", L"Play/Pause", L"Previous", L"Repeat All",
                       L"Show MainMenu", L"Show MiniMode", L"Shuffle", L"Skip 5 sec >>",
                       L"Start/Close WinAmp", L"Stop", L"Volume Down", L"Volume Up"}));
}

TEST(ActionTable, EachLabelSitsRightAboveItsEntryAndNoPlaceIsShared) {
  std::set<std::pair<int, int>> places;
  std::set<int> labels;
  for (const ActionRow& row : ActionTable()) {
    SCOPED_TRACE(NumberOf(row.action));
    EXPECT_EQ(row.labelAt.x, row.entryAt.x);
    EXPECT_EQ(row.labelAt.y + 16, row.entryAt.y);
    EXPECT_TRUE(places.emplace(row.entryAt.x, row.entryAt.y).second);
    EXPECT_TRUE(labels.insert(row.labelNumber).second);
  }
}

TEST(ActionTable, LanguageKeysAreDistinct) {
  std::set<std::string_view> keys;
  for (const ActionRow& row : ActionTable()) {
    EXPECT_TRUE(keys.insert(row.label.key).second) << row.label.key;
    EXPECT_TRUE(keys.insert(row.miniMode.key).second) << row.miniMode.key;
  }
}

}  // namespace
}  // namespace zelvar
