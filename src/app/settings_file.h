#pragma once
// The settings file "Zelvar.dat" as lines of bytes: what its lines set, and how the
// settings go back into them. Lines the program does not know, comments and the order
// of all lines go back out unchanged; only key lines and the used-actions block, from a
// "UsedKeys" line to the next "End;" line, are written.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/action_table.h"
#include "app/settings.h"

namespace zelvar {

// Everything the file holds.
struct SettingsFileValues {
  Settings settings = DefaultSettings();
  int balloonHintsTimer = kBalloonHintsTimerDefault;
  // The actions the MiniMode panel shows, in its order.
  std::vector<Action> used;

  bool operator==(const SettingsFileValues&) const = default;
};

// Turns the stored language name into the name of the language that will be used.
using LanguageResolver = std::function<std::string(const std::string& stored)>;

// A key the lines do not give, or give a value that is no value of it, keeps the value
// of a file written afresh; a key given twice takes the later value. The language name
// goes through the resolver, when there is one.
SettingsFileValues ReadSettingsLines(std::span<const std::string> lines,
                                     const LanguageResolver& resolveLanguage);

// Every key line takes the key's value at its place, and every used-actions block is
// rebuilt from the used actions; a key with no line, and the block when there is none,
// are appended. A block with no "End;" gets one after its entries, and the lines after
// it stay.
void CommitSettingsLines(std::vector<std::string>& lines, const SettingsFileValues& values);

// How the file spells a flag: "True" or "False".
std::string_view FlagText(bool flag);

// "key=value" over every line of the key, or appended when it has none.
void PutSettingLine(std::vector<std::string>& lines, std::string_view key, std::string_view value);

// The file a first start writes.
std::vector<std::string> DefaultSettingsLines();

}  // namespace zelvar
