/*
 * Checks PanelCaptions, which builds one caption for each used action, in the order of the used
 * list. Each caption is the action's language text, then ": ", then whatever the combination
 * function returns. KeyTexts makes each text equal to its own key, so the captions show which key
 * was looked up. CombinationOf answers fixed combinations for four actions and an empty string for
 * every other action. The second test runs every ActionTable row through the built-in English
 * texts.
 */
#include "app/panel_captions.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// Answers each text by its key, so a caption shows which key it was made from.
class KeyTexts final : public LanguageTexts {
 public:
  // Widens each byte of the key to one wide character; the keys are ASCII, so the caption shows
  // the key as written, e.g. "MiniMode.Stop".
  std::wstring Text(const LanguageText& text) const override { return std::wstring(text.key.begin(), text.key.end()); }
};

// Only PlayPause, Stop, VolumeUp and VolumeDown have a combination; any other action gets an empty
// string, which the "no combination" case relies on.
std::wstring CombinationOf(Action action) {
  static const std::map<Action, std::wstring> kTexts{
      {Action::PlayPause, L"F8"}, {Action::Stop, L"F9"}, {Action::VolumeUp, L"Alt+D"}, {Action::VolumeDown, L"Alt+F"}};
  const auto found = kTexts.find(action);
  return found == kTexts.end() ? L"" : found->second;
}

// In the "no combination" case the colon and blank stay even when the combination is empty, so
// Next gives "MiniMode.Next: ".
TEST(PanelCaptions, EachUsedActionInListOrderWithItsOwnTextAndCombination) {
  const struct {
    const char* name;
    std::vector<Action> used;
    std::vector<std::wstring> captions;
  } cases[] = {
      {"none", {}, {}},
      {"one", {Action::PlayPause}, {L"MiniMode.Play/Pause: F8"}},
      {"list order", {Action::Stop, Action::PlayPause}, {L"MiniMode.Stop: F9", L"MiniMode.Play/Pause: F8"}},
      {"the volume actions keep their own keys",
       {Action::VolumeDown, Action::VolumeUp},
       {L"MiniMode.VolumeDown: Alt+F", L"MiniMode.VolumeUp: Alt+D"}},
      {"no combination", {Action::Next}, {L"MiniMode.Next: "}},
  };
  const KeyTexts texts;
  for (const auto& c : cases) EXPECT_EQ(PanelCaptions(c.used, texts, CombinationOf), c.captions) << c.name;
}

// The used list holds every ActionTable row, so the caption count equals the table's row count.
// Alt+D belongs only to VolumeUp in CombinationOf, so the caption at index 11 comes from
// VolumeUp's row.
TEST(PanelCaptions, AllThirteenInEnglish) {
  std::vector<Action> used;
  for (const ActionRow& row : ActionTable()) used.push_back(row.action);
  const BuiltInTexts english;
  const std::vector<std::wstring> captions = PanelCaptions(used, english, CombinationOf);
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions[1], L"Play: F8");
  EXPECT_EQ(captions[11], L"Silence: Alt+D");
}

}  // namespace
}  // namespace zelvar
