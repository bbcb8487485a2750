/*
 * Reads and writes the settings file's lines through kKeys: one rule per key, whose reader ignores
 * a text that is no value of the key and whose writer gives the value text. ReadSettingsLines
 * matches each name=value line against the rules and collects the UsedKeys block's action names.
 * CommitSettingsLines rewrites matching lines in place, keeps lines outside the block that name no
 * key, rebuilds the block and appends whatever key or block was missing. DefaultSettingsLines is a
 * commit into no lines.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/action_lists.h"
#include "app/colour_text.h"
#include "app/decimal_text.h"
#include "app/settings_line.h"

namespace zelvar {
namespace {

// A line whose name is UsedKeys opens the used-actions block; only a line exactly "End;" closes
// it.
constexpr std::string_view kBlockStart = "UsedKeys";
constexpr std::string_view kBlockEnd = "End;";

using Values = SettingsFileValues;

struct KeyRule {
  std::string_view key;
  // Takes a value text from the file; a text that is no value of the key changes nothing.
  void (*read)(Values&, std::string_view);
  std::string (*write)(const Values&);
};

// Only these exact words: "true" or "True " leave the flag as it was.
template <bool Settings::*kFlag>
void ReadFlag(Values& values, std::string_view text) {
  if (text == FlagText(true)) values.settings.*kFlag = true;
  if (text == FlagText(false)) values.settings.*kFlag = false;
}

template <bool Settings::*kFlag>
std::string WriteFlag(const Values& values) {
  return std::string(FlagText(values.settings.*kFlag));
}

bool AnyText(std::string_view) { return true; }
// IsDecimal and IsColourText keep Left, Top and the colour texts unchanged when the file's text
// does not parse; AnyText accepts anything, the empty text included.
bool IsDecimal(std::string_view text) { return ReadDecimal(text).has_value(); }
bool IsColourText(std::string_view text) { return ReadColourText(text).has_value(); }

template <std::string Settings::*kText, bool (*kValid)(std::string_view)>
void ReadText(Values& values, std::string_view text) {
  if (kValid(text)) values.settings.*kText = std::string(text);
}

template <std::string Settings::*kText>
std::string WriteText(const Values& values) {
  return values.settings.*kText;
}

void ReadBalloonTime(Values& values, std::string_view text) {
  if (const std::optional<int> number = ReadDecimal(text)) {
    // A non-number changes nothing; a number is clamped, e.g. 0 gives 1 and 500 gives 100.
    values.balloonHintsTimer = std::clamp(*number, kBalloonHintsTimerMin, kBalloonHintsTimerMax);
  }
}

std::string WriteBalloonTime(const Values& values) { return std::to_string(values.balloonHintsTimer); }

template <bool Settings::*kFlag>
constexpr KeyRule Flag(std::string_view key) {
  return {key, ReadFlag<kFlag>, WriteFlag<kFlag>};
}

template <std::string Settings::*kText, bool (*kValid)(std::string_view)>
constexpr KeyRule Text(std::string_view key) {
  return {key, ReadText<kText, kValid>, WriteText<kText>};
}

// In the order of a file written afresh.
constexpr std::array<KeyRule, 13> kKeys{{
    Flag<&Settings::StartPlayerAtStart>(settings_key::kStartPlayerAtStart),
    Flag<&Settings::StartClosePlayer>(settings_key::kStartClosePlayer),
    Flag<&Settings::ClosePlayerAtExit>(settings_key::kClosePlayerAtExit),
    Flag<&Settings::FadeOut>(settings_key::kFadeOut),
    Flag<&Settings::BalloonHints>(settings_key::kBalloonHints),
    {settings_key::kBalloonHintsTimer, ReadBalloonTime, WriteBalloonTime},
    Text<&Settings::Language, AnyText>(settings_key::kLanguage),
    Flag<&Settings::ShowMiniModeAtStart>(settings_key::kShowMiniModeAtStart),
    Text<&Settings::MiniModePosition, AnyText>(settings_key::kMiniModePosition),
    Text<&Settings::MiniModeLeft, IsDecimal>(settings_key::kMiniModeLeft),
    Text<&Settings::MiniModeTop, IsDecimal>(settings_key::kMiniModeTop),
    Text<&Settings::MiniModeTextColor, IsColourText>(settings_key::kMiniModeTextColor),
    Text<&Settings::MiniModeColor, IsColourText>(settings_key::kMiniModeColor),
}};

std::string KeyLine(std::string_view key, std::string_view value) {
  // E.g. key FadeOut and value True give "FadeOut=True".
  std::string line(key);
  line += '=';
  line += value;
  return line;
}

bool OpensBlock(std::string_view line) { return SplitSettingLine(line).name == kBlockStart; }

// The block's entries end at the first "End;" or with the lines; blank and comment
// lines and names of no action or of one listed before are passed over.
void ReadUsedBlock(std::span<const std::string> block, std::vector<Action>& used) {
  for (const std::string& line : block) {
    // An exact match only: "End; " with a trailing space does not end the block.
    if (line == kBlockEnd) return;
    if (IsBlankOrComment(line)) continue;
    const std::optional<Action> action = ActionOfUsedListName(line);
    // A repeated action keeps its first place.
    if (action && std::ranges::find(used, *action) == used.end()) used.push_back(*action);
  }
}

// Replaces what stood between the block's first line and its "End;" with the used
// actions; gives the place of the "End;" line.
std::size_t RebuildUsedBlock(std::vector<std::string>& lines, std::size_t start,
                             const std::vector<Action>& used) {
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(start) + 1;
  auto end = std::find(first, lines.end(), kBlockEnd);
  if (end == lines.end()) {
    // With no End; line, one is inserted right after the opener, and the lines that followed stay
    // after it, outside the block.
    end = lines.insert(first, std::string(kBlockEnd));
  } else {
    // erase returns the iterator to End;, so the names go in just before it.
    end = lines.erase(first, end);
  }
  std::vector<std::string> names;
  for (Action action : used) names.push_back(UsedListName(action));
  lines.insert(end, names.begin(), names.end());
  // The index of End;, e.g. an opener at 10 with three used actions puts End; at 14.
  return start + 1 + names.size();
}

}  // namespace

SettingsFileValues ReadSettingsLines(std::span<const std::string> lines,
                                     const LanguageResolver& resolveLanguage) {
  Values values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlankOrComment(lines[i])) continue;
    // The block's lines are read as keys as well; they name none.
    if (OpensBlock(lines[i])) ReadUsedBlock(lines.subspan(i + 1), values.used);
    const SettingLine line = SplitSettingLine(lines[i]);
    if (!line.value) continue;
    for (const KeyRule& rule : kKeys) {
      // Every matching line is read, so for a repeated key the last valid text wins.
      if (line.name == rule.key) rule.read(values, *line.value);
    }
  }
  // The resolver, when one is given, sees the language text only after every line is read.
  if (resolveLanguage) values.settings.Language = resolveLanguage(values.settings.Language);
  return values;
}

void CommitSettingsLines(std::vector<std::string>& lines, const SettingsFileValues& values) {
  // Indexed like kKeys: which keys already had a line.
  std::array<bool, kKeys.size()> written{};
  bool blockWritten = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsBlankOrComment(lines[i])) continue;
    if (OpensBlock(lines[i])) {
      // i lands on End;, so the loop's ++i steps past it and the block's names are never matched
      // as keys.
      i = RebuildUsedBlock(lines, i, values.used);
      blockWritten = true;
      continue;
    }
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      if (IsLineOfKey(lines[i], kKeys[k].key)) {
        // Only the first matching rule rewrites a line; a key on several lines has each of them
        // rewritten.
        lines[i] = KeyLine(kKeys[k].key, kKeys[k].write(values));
        written[k] = true;
        break;
      }
    }
  }
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    // Keys that had no line are appended in kKeys order.
    if (!written[k]) lines.push_back(KeyLine(kKeys[k].key, kKeys[k].write(values)));
  }
  if (!blockWritten) {
    // A missing block goes at the very end; RebuildUsedBlock adds its names and End;.
    lines.emplace_back(kBlockStart);
    RebuildUsedBlock(lines, lines.size() - 1, values.used);
  }
}

// Exactly the two words ReadFlag accepts.
std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

void PutSettingLine(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
  bool found = false;
  for (std::string& line : lines) {
    if (IsBlankOrComment(line) || !IsLineOfKey(line, key)) continue;
    line = KeyLine(key, value);
    found = true;
  }
  // Every non-comment line of the key is rewritten; with none, one is appended at the end.
  if (!found) lines.push_back(KeyLine(key, value));
}

std::vector<std::string> DefaultSettingsLines() {
  std::vector<std::string> lines;
  // With no lines, every key is appended in kKeys order, then the block.
  CommitSettingsLines(lines, SettingsFileValues{});
  return lines;
}

}  // namespace zelvar
