/*
 * Checks the settings file as text lines. SplitSettingLine and IsBlankOrComment parse a single
 * line. ReadSettingsLines walks all lines into SettingsFileValues, starting from the values of a
 * file written afresh. CommitSettingsLines writes values back into the same lines in place and
 * appends absent keys and the UsedKeys block. PutSettingLine sets one key. The language read goes
 * through a resolver function; KeepLanguage returns the stored name unchanged, so the tests see it
 * as written.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/settings_line.h"
#include "platform/text_lines.h"

namespace zelvar {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// The resolver of a program whose language folder holds every language asked for.
std::string KeepLanguage(const std::string& stored) { return stored; }

// The name is everything before the first '=', untrimmed, and the value everything after it. When
// that '=' is the last character, or there is none, there is no value and the whole line is the
// name: "FadeOut=" gives name "FadeOut=", while "==" gives name "" and value "=".
TEST(SettingLine, SplitsAtTheFirstEqualsSignAndTrimsNothing) {
  const struct {
    std::string_view line;
    std::string_view name;
    std::optional<std::string_view> value;
  } cases[] = {
      {"FadeOut=True", "FadeOut", "True"},
      {"FadeOut = True", "FadeOut ", " True"},
      {"Language=a=b", "Language", "a=b"},
      {"=x", "", "x"},
      {"==", "", "="},
      {"FadeOut=", "FadeOut=", std::nullopt},
      {"UsedKeys", "UsedKeys", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const SettingLine line = SplitSettingLine(c.line);
    EXPECT_EQ(line.name, c.name) << c.line;
    EXPECT_EQ(line.value, c.value) << c.line;
  }
}

// Only the first character counts: '/', '#' or '!' makes a comment, and the empty line is blank. A
// line of one blank, or a '#' after a blank, is neither.
TEST(SettingLine, CommentsStartWithSlashHashOrBangInTheFirstPlace) {
  for (std::string_view line : {"", "/FadeOut=False", "#FadeOut=False", "!FadeOut=False", "// x"}) {
    EXPECT_TRUE(IsBlankOrComment(line)) << line;
  }
  for (std::string_view line : {" #FadeOut=False", "FadeOut=#", " "}) {
    EXPECT_FALSE(IsBlankOrComment(line)) << line;
  }
}

struct WalkCase {
  std::string name;
  Lines lines;
  // What the lines change in the values of a file written afresh.
  std::function<void(SettingsFileValues&)> change;
};

// A default-constructed SettingsFileValues is taken as the values of a fresh file; the AFirstStart
// test shows that reading the default lines gives exactly that.
void ExpectWalk(const WalkCase& c) {
  SettingsFileValues expected;
  if (c.change) c.change(expected);
  EXPECT_EQ(ReadSettingsLines(c.lines, KeepLanguage), expected) << c.name;
}

// A flag changes only for an exactly spelt key followed at once by exactly "True" or "False";
// anything else keeps the default. The file's keys differ from the field names, e.g. MiniMode sets
// ShowMiniModeAtStart.
TEST(SettingsWalk, FlagsTakeOnlyTheExactWords) {
  const WalkCase cases[] = {
      {"True", {"StartWinAmp=True"}, [](auto& v) { v.settings.StartPlayerAtStart = true; }},
      {"False", {"FadeOut=False"}, [](auto& v) { v.settings.FadeOut = false; }},
      {"lower case", {"StartWinAmp=true", "FadeOut=false"}, nullptr},
      {"blanks belong to the name", {"FadeOut = False"}, nullptr},
      {"blank in the value", {"FadeOut=False "}, nullptr},
      {"no value", {"FadeOut="}, nullptr},
      {"no equals sign", {"FadeOut"}, nullptr},
      {"key in another case", {"fadeout=False"}, nullptr},
      {"comments", {"#FadeOut=False", "/FadeOut=False", "!FadeOut=False"}, nullptr},
      {"the later line wins", {"FadeOut=False", "FadeOut=True", "MiniMode=False"},
       [](auto& v) { v.settings.ShowMiniModeAtStart = false; }},
      {"every flag",
       {"StartWinAmp=True", "StartCloseWinAmp=True", "CloseWinAmp=True", "FadeOut=False",
        "BalloonHints=False", "MiniMode=False"},
       [](auto& v) {
         // Each flag is set to the opposite of its default line, so the case shows that all six
         // keys are read.
         v.settings.StartPlayerAtStart = v.settings.StartClosePlayer = v.settings.ClosePlayerAtExit = true;
         v.settings.FadeOut = v.settings.BalloonHints = v.settings.ShowMiniModeAtStart = false;
       }},
  };
  for (const WalkCase& c : cases) ExpectWalk(c);
}

// A value that is no number keeps the value of a file written afresh; a number out of
// range is clamped.
TEST(SettingsWalk, NumbersAreDecimalAndTheBalloonTimeIsClamped) {
  // The worked cases give a range of 1 to 100: 250 becomes 100, while 0 and -5 become 1. Text that
  // is not a plain decimal fitting 32 bits, including a leading blank or trailing letters, keeps
  // the default 10.
  const auto balloonTime = [](int time) { return [time](SettingsFileValues& v) { v.balloonHintsTimer = time; }; };
  const WalkCase cases[] = {
      {"in range", {"BalloonHintsTimer=42"}, balloonTime(42)},
      {"above", {"BalloonHintsTimer=250"}, balloonTime(100)},
      {"zero", {"BalloonHintsTimer=0"}, balloonTime(1)},
      {"negative", {"BalloonHintsTimer=-5"}, balloonTime(1)},
      {"not a number", {"BalloonHintsTimer=abc"}, nullptr},
      {"beyond 32 bits", {"BalloonHintsTimer=99999999999"}, nullptr},
      {"blank before it", {"BalloonHintsTimer= 42"}, nullptr},
      {"trailing text", {"BalloonHintsTimer=42s"}, nullptr},
      {"panel place kept as written", {"MiniMode.Left=-20", "MiniMode.Top=007"},
       [](auto& v) {
         // Panel places are stored as the text written, so "007" keeps its zeros. They are taken
         // only when they parse as a number that fits, as the next case shows.
         v.settings.MiniModeLeft = "-20";
         v.settings.MiniModeTop = "007";
       }},
      {"panel place not a number", {"MiniMode.Left=abc", "MiniMode.Top=99999999999"}, nullptr},
  };
  for (const WalkCase& c : cases) ExpectWalk(c);
}

TEST(SettingsWalk, ColourTextsAreKeptAsWrittenWhenTheyAreColours) {
  // A colour text that is taken is stored exactly as written, in any letter case. "junk" and
  // "#000" are not taken, so both colours keep their defaults. The panel position keeps any text,
  // keyword or not.
  const auto textColour = [](std::string text) {
    return [text](SettingsFileValues& v) { v.settings.MiniModeTextColor = text; };
  };
  const WalkCase cases[] = {
      {"name in capitals", {"MiniMode.TextColor=CLLIME"}, textColour("CLLIME")},
      {"hexadecimal", {"MiniMode.TextColor=$0080FF00"}, textColour("$0080FF00")},
      {"system colour", {"MiniMode.TextColor=clBtnFace"}, textColour("clBtnFace")},
      {"garbled", {"MiniMode.TextColor=junk", "MiniMode.Color=#000"}, nullptr},
      {"background", {"MiniMode.Color=255"}, [](auto& v) { v.settings.MiniModeColor = "255"; }},
      {"position kept as written, keyword or not", {"MiniMode.Pozition=Elsewhere"},
       [](auto& v) { v.settings.MiniModePosition = "Elsewhere"; }},
  };
  for (const WalkCase& c : cases) ExpectWalk(c);
}

TEST(SettingsWalk, AbsentKeysKeepTheValuesOfAFileWrittenAfresh) {
  const WalkCase cases[] = {
      {"empty file", {}, nullptr},
      {"only unknown lines and comments", {"# Zelvar", "Colour=red", "\x81\xff=\x90", ""}, nullptr},
      {"one key", {"FadeOut=False"}, [](auto& v) { v.settings.FadeOut = false; }},
  };
  for (const WalkCase& c : cases) ExpectWalk(c);
  // An empty file turns nothing off and leaves no colour empty.
  const Settings settings = ReadSettingsLines({}, KeepLanguage).settings;
  // The defaults agree with DefaultSettingsLines: FadeOut, BalloonHints and MiniMode on, text
  // clLime, background clBlack.
  EXPECT_TRUE(settings.FadeOut && settings.BalloonHints && settings.ShowMiniModeAtStart);
  EXPECT_EQ(settings.MiniModeTextColor, "clLime");
  EXPECT_EQ(settings.MiniModeColor, "clBlack");
}

// Between UsedKeys and End;, each line that exactly matches an action's list name adds that action
// once. Case must match, no trailing blank is allowed, and repeats are skipped. A block without
// End; runs to the last line, and key lines inside it still set values. A second block only adds
// actions not listed yet.
TEST(SettingsWalk, TheUsedBlockListsActionsInOrderOnceEach) {
  const auto used = [](std::vector<Action> actions) {
    return [actions](SettingsFileValues& v) { v.used = actions; };
  };
  const WalkCase cases[] = {
      {"in order", {"UsedKeys", "Next", "Stop", "End;"}, used({Action::Next, Action::Stop})},
      {"blank and comment lines skipped", {"UsedKeys", "", "# Stop", "Stop", "End;"}, used({Action::Stop})},
      {"names of no action, other cases and repeats skipped",
       {"UsedKeys", "Pause", "stop", "Shuffling", "Next", "Next ", "Next", "End;"}, used({Action::Next})},
      {"lines after End; are no entries", {"UsedKeys", "Next", "End;", "Stop"}, used({Action::Next})},
      {"no End;: the block runs to the last line and its key lines still count",
       {"UsedKeys", "Stop", "FadeOut=False"},
       [](SettingsFileValues& v) {
         v.used = {Action::Stop};
         v.settings.FadeOut = false;
       }},
      {"a second block adds what the first did not list",
       {"UsedKeys", "Next", "End;", "UsedKeys", "Stop", "Next", "End;"}, used({Action::Next, Action::Stop})},
      {"every list name", {"UsedKeys", "<< Skip 5 sec", "Shuffle", "Start/Close WinAmp", "Volume Down", "End;"},
       used({Action::SkipBack5Sec, Action::Shuffling, Action::StartClosePlayer, Action::VolumeDown})},
  };
  for (const WalkCase& c : cases) ExpectWalk(c);
}

// The resolver is called exactly once, with the last Language value, or with "Magyar" when the key
// is absent. Its answer is what gets stored.
TEST(SettingsWalk, TheLanguageGoesThroughTheResolverOnceAbsentOrNot) {
  for (const auto& [lines, stored] : {std::pair<Lines, std::string>{{"Language=Deutsch"}, "Deutsch"},
                                     {{"Language=Deutsch", "Language=Suomi"}, "Suomi"},
                                     {{}, "Magyar"}}) {
    std::vector<std::string> asked;
    const SettingsFileValues values = ReadSettingsLines(lines, [&](const std::string& name) {
      asked.push_back(name);
      return std::string("English");
    });
    EXPECT_EQ(asked, Lines{stored});
    EXPECT_EQ(values.settings.Language, "English");
  }
}

// JoinLines ends every line, the last included, with CR LF. Reading the default lines gives
// default values, so a fresh file and the built-in defaults agree.
TEST(SettingsFile, AFirstStartWritesTheFifteenDefaultLines) {
  const Lines lines = DefaultSettingsLines();
  EXPECT_EQ(JoinLines(lines),
            "StartWinAmp=False\r\nStartCloseWinAmp=False\r\nCloseWinAmp=False\r\nFadeOut=True\r\n"
            "BalloonHints=True\r\nBalloonHintsTimer=10\r\nLanguage=Magyar\r\nMiniMode=True\r\n"
            "MiniMode.Pozition=LeftTop\r\nMiniMode.Left=0\r\nMiniMode.Top=0\r\n"
            "MiniMode.TextColor=clLime\r\nMiniMode.Color=clBlack\r\nUsedKeys\r\nEnd;\r\n");
  EXPECT_EQ(ReadSettingsLines(lines, KeepLanguage), SettingsFileValues{});
}

// A hand-edited file: keys out of order, comments, lines of no key, bytes no code
// page defines, a block with a comment and lines after it.
const Lines kEditedFile{
    "# Zelvar \x81\xfe",
    "MiniMode.Color=clBtnFace",
    "Skin=\x90\xff",
    "StartWinAmp=False",
    "",
    "UsedKeys",
    "Next",
    "! keep Stop below",
    "Stop",
    "End;",
    "Remark after the block",
    "MiniMode.TextColor=$0080FF00",
    "StartCloseWinAmp=False",
    "CloseWinAmp=False",
    "FadeOut=True",
    "BalloonHints=True",
    "BalloonHintsTimer=10",
    "Language=Deutsch",
    "MiniMode=True",
    "MiniMode.Pozition=Center",
    "MiniMode.Left=-20",
    "MiniMode.Top=300",
};

// Committing what was read keeps every line, unknown keys and bytes included, except the comment
// inside the UsedKeys block, here "! keep Stop below" at index 7, since the block is rewritten
// from the used list.
TEST(SettingsCommit, WhatWasReadGoesBackWithoutChangingAByteButTheBlocksComments) {
  Lines lines = kEditedFile;
  CommitSettingsLines(lines, ReadSettingsLines(lines, KeepLanguage));
  Lines expected = kEditedFile;
  expected.erase(expected.begin() + 7);
  EXPECT_EQ(lines, expected);
}

TEST(SettingsCommit, KeyLinesTakeTheNewValuesInPlace) {
  Lines lines = kEditedFile;
  SettingsFileValues values = ReadSettingsLines(lines, KeepLanguage);
  values.settings.StartPlayerAtStart = true;
  values.settings.FadeOut = false;
  values.settings.Language = "English";
  values.settings.MiniModeColor = "clNavy";
  values.balloonHintsTimer = 100;
  values.used = {Action::Stop, Action::Next};
  CommitSettingsLines(lines, values);
  Lines expected = kEditedFile;
  expected[1] = "MiniMode.Color=clNavy";
  expected[3] = "StartWinAmp=True";
  // The block is rewritten as Stop, Next, End;, so index 8, the old "Stop", goes. Every later line
  // moves up one, and FadeOut, read at 14, is now at 13.
  expected[6] = "Stop";
  expected[7] = "Next";
  expected.erase(expected.begin() + 8);
  expected[13] = "FadeOut=False";
  expected[15] = "BalloonHintsTimer=100";
  expected[16] = "Language=English";
  EXPECT_EQ(lines, expected);
}

// Joins the parts in the order given.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Removes every line equal to any of the given texts.
Lines Without(Lines lines, std::initializer_list<std::string_view> gone) {
  std::erase_if(lines, [&](const std::string& line) { return std::ranges::find(gone, line) != gone.end(); });
  return lines;
}

// The key lines of a file written afresh.
const Lines kKeyLines = Without(DefaultSettingsLines(), {"UsedKeys", "End;"});

// An empty file gets all key lines in default order and then the block. Absent keys are appended
// after the existing lines. An open block gets the used list and End; right after UsedKeys, and
// its old lines stay below as ordinary lines. "FadeOut=" or a bare "MiniMode" count as their key
// and are overwritten, and every line of a key gets the value.
TEST(SettingsCommit, AddsWhatIsAbsentAndClosesAnOpenBlockKeepingTheRest) {
  SettingsFileValues values;
  values.used = {Action::Stop};
  const Lines block{"UsedKeys", "Stop", "End;"};
  const struct {
    std::string name;
    Lines before;
    Lines after;
  } cases[] = {
      {"empty file", {}, Concat({kKeyLines, block})},
      {"absent keys and block", {"# mine", "FadeOut=True"},
       Concat({{"# mine", "FadeOut=True"}, Without(kKeyLines, {"FadeOut=True"}), block})},
      {"block without End;", Concat({{"UsedKeys", "Next", "# note"}, kKeyLines}),
       Concat({block, {"Next", "# note"}, kKeyLines})},
      {"block without End; at the end", Concat({kKeyLines, {"UsedKeys"}}), Concat({kKeyLines, block})},
      {"key lines without a value or an equals sign are the key's",
       Concat({{"FadeOut=", "MiniMode"}, Without(kKeyLines, {"FadeOut=True", "MiniMode=True"}), block}),
       Concat({{"FadeOut=True", "MiniMode=True"}, Without(kKeyLines, {"FadeOut=True", "MiniMode=True"}), block})},
      {"every line of a key", Concat({{"FadeOut=False"}, kKeyLines, block}),
       Concat({{"FadeOut=True"}, kKeyLines, block})},
  };
  for (const auto& c : cases) {
    Lines lines = c.before;
    CommitSettingsLines(lines, values);
    EXPECT_EQ(lines, c.after) << c.name;
  }
}

// A value the walk could not use goes back as the value that stood in for it.
TEST(SettingsCommit, ABadValueIsWrittenBackAsTheValueInUse) {
  // A value the walk rejects goes back as the value in use: 250 is clamped to 100, 99999999999 is
  // not taken and becomes the default 10, and "true" is no flag word, so the default True is
  // written.
  const struct {
    std::string read;
    std::string written;
  } cases[] = {
      {"BalloonHintsTimer=250", "BalloonHintsTimer=100"},
      {"BalloonHintsTimer=99999999999", "BalloonHintsTimer=10"},
      {"FadeOut=true", "FadeOut=True"},
      {"MiniMode.Left=abc", "MiniMode.Left=0"},
      {"MiniMode.TextColor=junk", "MiniMode.TextColor=clLime"},
  };
  for (const auto& c : cases) {
    Lines lines{c.read};
    CommitSettingsLines(lines, ReadSettingsLines(lines, KeepLanguage));
    EXPECT_EQ(lines.front(), c.written);
  }
}

// From the file's bytes to the file's bytes: a NUL byte is dropped without losing what
// follows it, and bytes no code page defines come back as they were.
TEST(SettingsCommit, AFileGoesBackByteForByteButForNulBytesAndTheChangedValue) {
  // The s suffix keeps the NUL and the bytes after it inside the string. The lines end in CR LF, a
  // lone CR and a lone LF; all three split.
  const std::string file = "# \x81\xfe\r\nFadeOut=True\rSkin=a\0b\nUsedKeys\r\nNext\r\nEnd;\r\n"s;
  Lines lines = SplitLines(file);
  SettingsFileValues values = ReadSettingsLines(lines, KeepLanguage);
  EXPECT_EQ(values.used, std::vector<Action>{Action::Next});
  values.settings.FadeOut = false;
  CommitSettingsLines(lines, values);
  // All default key lines except FadeOut, which the file already has, are appended after End;.
  const Lines appended = Without(kKeyLines, {"FadeOut=True"});
  EXPECT_EQ(JoinLines(lines), "# \x81\xfe\r\nFadeOut=False\r\nSkin=ab\r\nUsedKeys\r\nNext\r\nEnd;\r\n" +
                                  JoinLines(appended));
}

// Every line whose name is exactly "FadeOut" is overwritten, including "FadeOut=" with no value.
// Comments, other keys and other cases are untouched. When no line has the key, "FadeOut=False" is
// appended.
TEST(PutSettingLine, WritesOverEveryLineOfTheKeyOrAppendsOne) {
  const struct {
    std::string name;
    Lines before;
    Lines after;
  } cases[] = {
      {"in place", {"# x", "FadeOut=True", "MiniMode=True"}, {"# x", "FadeOut=False", "MiniMode=True"}},
      {"every line, not comments", {"FadeOut=True", "#FadeOut=True", "FadeOut="},
       {"FadeOut=False", "#FadeOut=True", "FadeOut=False"}},
      {"other keys and cases untouched", {"FadeOut2=True", "fadeout=True"},
       {"FadeOut2=True", "fadeout=True", "FadeOut=False"}},
      {"appended", {}, {"FadeOut=False"}},
  };
  for (const auto& c : cases) {
    Lines lines = c.before;
    PutSettingLine(lines, "FadeOut", "False");
    EXPECT_EQ(lines, c.after) << c.name;
  }
}

}  // namespace
}  // namespace zelvar
