// The package folder as the build leaves it: Zelvar.exe and, byte for byte, the files a
// first start writes beside it, so that a user who copies the folder is asked nothing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/action_table.h"
#include "app/settings_file.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "hotkeys/stand_in_key_names.h"
#include "lang/built_in_english.h"
#include "platform/system_code_page_win.h"
#include "platform/text_lines.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

fs::path PackageFolder() { return test_support::BuildPath(ZELVAR_PACKAGE_DIR); }

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << file.string();
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever else lay there would go into the archive too.
TEST(PackageFolder, HoldsTheProgramAndTheFirstStartFilesAlone) {
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PackageFolder())) {
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(PackageFolder()));
  }
  const std::set<fs::path> expected{L"Zelvar.exe", L"HotKeys.dat", L"Zelvar.dat", L"Lng\\English.lng"};
  EXPECT_EQ(files, expected);
}

TEST(PackageFolder, HoldsByteForByteWhatAFirstStartWrites) {
  const LayoutKeyNameSource keys;
  const HotkeyText text(keys);
  struct Case {
    const wchar_t* file;
    std::string bytes;
  };
  const Case cases[] = {
      {L"HotKeys.dat", JoinLines(LinesFromSlots(InitialHotkeySlots(), text, SystemCodePage()))},
      {L"Zelvar.dat", JoinLines(DefaultSettingsLines())},
      {L"Lng\\English.lng", BuiltInEnglishFile()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Contents(PackageFolder() / c.file), c.bytes) << fs::path(c.file).string();
  }
}

// The hotkey file is written where the package is built, under Wine, which names keys
// its own way ("Control" where Windows says "Ctrl"); the user reads it on Windows, under
// the keyboard layout of the user's language.
TEST(PackageFolder, HotkeyFileReadsAsTheInitialCombinationsOnEveryLayout) {
  const std::vector<std::string> lines = SplitLines(Contents(PackageFolder() / L"HotKeys.dat"));
  const LayoutKeyNameSource thisSystem;
  const StandInKeyNames usEnglish = StandInKeyNames::UsEnglish();
  const StandInKeyNames german = StandInKeyNames::UsEnglish().Rename(17, L"Strg").Rename(16, L"Umschalt");
  const StandInKeyNames french = StandInKeyNames::UsEnglish().Rename(16, L"Maj");
  const StandInKeyNames capitals =
      StandInKeyNames::UsEnglish().Rename(17, L"STRG").Rename(18, L"ALT").Rename(16, L"UMSCHALT");
  struct Layout {
    const char* name;
    const KeyNameSource& keys;
  };
  const Layout layouts[] = {
      {"this system's", thisSystem}, {"US English", usEnglish}, {"German", german},
      {"French", french},           {"capitals", capitals},
  };
  for (const Layout& layout : layouts) {
    EXPECT_EQ(SlotsFromLines(lines, HotkeyText(layout.keys), SystemCodePage()), InitialHotkeySlots()) << layout.name;
  }
}

}  // namespace
}  // namespace zelvar
