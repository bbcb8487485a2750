// The action table is data that several parts of the program look up in different
// ways (by number, by registration, by the settings file's name); these are the
// properties those lookups depend on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/action_table.h"
#include "hotkeys/stand_in_key_names.h"
#include "platform/latin1_code_page.h"

namespace zelvar {
namespace {

// A row out of order would run one action's hotkey for another.
TEST(ActionTable, RowsStandInActionOrderAndRowOfFindsEach) {
  int number = 1;
  for (const ActionRow& row : ActionTable()) {
    EXPECT_EQ(NumberOf(row.action), number++);
    EXPECT_EQ(&RowOf(row.action), &row);
  }
}

// Two actions starting with one combination: the second could not be registered.
TEST(ActionTable, InitialHotkeysAreDistinctAndSubstituteTheirOwnModifiers) {
  std::set<HotkeyValue> seen;
  for (const ActionRow& row : ActionTable()) {
    SCOPED_TRACE(NumberOf(row.action));
    EXPECT_NE(row.initialHotkey, 0u);
    EXPECT_TRUE(seen.insert(row.initialHotkey).second);
    // A refused key gets the modifiers its entry starts with, so the entry keeps its kind.
    EXPECT_EQ(row.substituteModifiers, ModifierBitsOf(row.initialHotkey));
  }
}

// A first start writes the grid's initial combinations as the hotkey file, slot N being
// action N; on an English layout it reads so.
TEST(ActionTable, InitialHotkeySlotsAreTheFileAFirstStartWritesOnAnEnglishLayout) {
  const StandInKeyNames keys = StandInKeyNames::UsEnglish();
  const std::vector<std::string> expected{"F10",      "F8",    "F9",    "F11",   "Alt+Q", "Alt+A", "Ctrl+F10",
                                          "Ctrl+F11", "Alt+W", "Alt+S", "Alt+E", "Alt+D", "Alt+F"};
  EXPECT_EQ(LinesFromSlots(InitialHotkeySlots(), HotkeyText(keys), Latin1CodePage()), expected);
}

// The settings file names the panel's actions by these names and the language files
// by these keys: a name or key shared by two actions would mix them up.
TEST(ActionTable, ListNamesAndLanguageKeysAreDistinct) {
  std::set<std::wstring_view> names;
  std::set<std::string_view> keys;
  for (const ActionRow& row : ActionTable()) {
    EXPECT_TRUE(names.insert(row.usedListName).second) << NumberOf(row.action);
    EXPECT_TRUE(keys.insert(row.label.key).second) << row.label.key;
    EXPECT_TRUE(keys.insert(row.miniMode.key).second) << row.miniMode.key;
  }
}

TEST(ActionTable, EachCaptionSitsRightAboveItsEntryAndNoPlaceIsShared) {
  std::set<std::pair<int, int>> places;
  for (const ActionRow& row : ActionTable()) {
    SCOPED_TRACE(NumberOf(row.action));
    EXPECT_EQ(row.labelAt.x, row.entryAt.x);
    EXPECT_EQ(row.labelAt.y + 16, row.entryAt.y);
    EXPECT_TRUE(places.emplace(row.entryAt.x, row.entryAt.y).second);
  }
}

}  // namespace
}  // namespace zelvar
