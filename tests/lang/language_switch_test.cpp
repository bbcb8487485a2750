/*
 * Checks LanguageSwitch, which tracks the language in use while the options box is open. Choose
 * applies an entry at once, Confirm makes the current language the one to return to, and Cancel
 * goes back to the last confirmed language. Each step's return value says whether the language in
 * use changed.
 */
#include "lang/language_switch.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

enum class Step { ChooseEnglish, ChooseMagyar, ChooseDeutsch, Ok, Cancel };

// Entries of the box: 0 Deutsch, 1 English, 2 Magyar.
LanguageSwitch StartedInEnglish() { return LanguageSwitch({L"Deutsch", L"English", L"Magyar"}, L"English"); }

// Maps each step to its call. Confirm returns nothing, so Ok counts as no change.
bool Take(LanguageSwitch& languages, Step step) {
  switch (step) {
    case Step::ChooseDeutsch: return languages.Choose(0);
    case Step::ChooseEnglish: return languages.Choose(1);
    case Step::ChooseMagyar: return languages.Choose(2);
    case Step::Ok: languages.Confirm(); return false;
    case Step::Cancel: return languages.Cancel();
  }
  // Reached only for a value outside the enum.
  return false;
}

// Choosing the language already in use changes nothing. In the last case Cancel returns false,
// because the hand-made choice already matches the confirmed English.
TEST(LanguageSwitch, ChoicesTakeEffectAtOnceOkKeepsThemCancelUndoesThem) {
  using enum Step;
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> applies;  // whether each step changes the language in use
    const wchar_t* current;
  } cases[] = {
      {"a choice", {ChooseMagyar}, {true}, L"Magyar"},
      {"the language in use chosen again", {ChooseEnglish}, {false}, L"English"},
      {"Cancel returns", {ChooseMagyar, Cancel}, {true, true}, L"English"},
      {"Cancel returns past every choice", {ChooseMagyar, ChooseDeutsch, Cancel}, {true, true, true}, L"English"},
      {"Cancel with nothing chosen", {Cancel}, {false}, L"English"},
      {"Ok keeps the choice from a later Cancel", {ChooseMagyar, Ok, Cancel}, {true, false, false}, L"Magyar"},
      {"Cancel returns to the last Ok",
       {ChooseMagyar, Ok, ChooseDeutsch, Cancel},
       {true, false, true, true},
       L"Magyar"},
      {"back by hand, then Cancel", {ChooseMagyar, ChooseEnglish, Cancel}, {true, true, false}, L"English"},
  };
  for (const auto& c : cases) {
    LanguageSwitch languages = StartedInEnglish();
    std::vector<bool> applies;
    for (Step step : c.steps) applies.push_back(Take(languages, step));
    EXPECT_EQ(applies, c.applies) << c.name;
    EXPECT_EQ(languages.Current(), c.current) << c.name;
  }
}

TEST(LanguageSwitch, SelectsTheEntryOfTheLanguageInUse) {
  LanguageSwitch languages = StartedInEnglish();
  EXPECT_EQ(languages.CurrentEntry(), 1u);
  languages.Choose(2);
  EXPECT_EQ(languages.CurrentEntry(), 2u);
  // An index past the end is refused, and the language stays Magyar.
  EXPECT_FALSE(languages.Choose(3)) << "no such entry";
  EXPECT_EQ(languages.Current(), L"Magyar");
  // A starting language missing from the list has no entry to select.
  EXPECT_EQ(LanguageSwitch({L"Deutsch"}, L"Polski").CurrentEntry(), std::nullopt);
}

}  // namespace
}  // namespace zelvar
