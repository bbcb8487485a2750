#include "app/start_with_windows.h"

#include <gtest/gtest.h>

#include <set>

#include "system/stand_in_run_keys.h"

namespace zelvar {
namespace {

constexpr wchar_t kProgram[] = L"C:\\Program Files\\Zelvar\\Zelvar.exe";

// Only the "Error.AutoRun" key gets a distinct text, so the expected message proves that the
// failure went through the language texts and that "%1" was filled in. Every other key falls back
// to its English text.
class HungarianTexts final : public LanguageTexts {
 public:
  std::wstring Text(const LanguageText& text) const override {
    return text.key == "Error.AutoRun" ? L"Nem sikerült: %1" : std::wstring(text.english);
  }
};

TEST(StartWithWindows, AfterAClickTheItemShowsWhatTheRegistryHoldsAndAFailureSaysWhy) {
  const struct {
    const char* name;
    std::set<RunHive> holding;
    std::set<RunHive> refusing;
    bool clickedTo;
    bool shown;
    bool told;
  } cases[] = {
      {"registered", {}, {}, true, true, false},
      {"registered for the user alone", {}, {RunHive::Machine}, true, true, false},
      {"nobody may write", {}, {RunHive::Machine, RunHive::User}, true, false, true},
      {"removed", {RunHive::User}, {}, false, false, false},
      {"the machine's value may not be removed", {RunHive::Machine}, {RunHive::Machine}, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInRunKeys keys;
    // The held value names a different path from kProgram, so Registered() must follow whether the
    // value exists, not whether it matches this program.
    for (const RunHive hive : c.holding) keys.values[{hive, L"Zelvar"}] = L"\"D:\\Zelvar.exe\"";
    keys.refusing = c.refusing;
    const HungarianTexts texts;
    StartWithWindows item(keys, texts);
    EXPECT_EQ(item.Registered(), !c.holding.empty());

    const StartWithWindowsShown shown = item.Clicked(c.clickedTo, kProgram);
    EXPECT_EQ(shown.checked, c.shown);
    // The check mark must equal Registered() read after the click. So when a hive refuses, the
    // item shows the registry's actual state rather than what the click asked for.
    EXPECT_EQ(shown.checked, item.Registered());
    if (c.told) {
      EXPECT_EQ(shown.message, std::wstring(L"Nem sikerült: ") + StandInRunKeys::kRefusal);
    } else {
      EXPECT_EQ(shown.message, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace zelvar
