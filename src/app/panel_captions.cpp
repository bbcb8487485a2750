/*
 * Builds one caption per used action, in the order given: the action's MiniMode text from the
 * language texts, ": ", then its combination text.
 */
#include "app/panel_captions.h"

namespace zelvar {

std::vector<std::wstring> PanelCaptions(std::span<const Action> used, const LanguageTexts& texts,
                                        const std::function<std::wstring(Action)>& combinationText) {
  std::vector<std::wstring> captions;
  captions.reserve(used.size());
  for (const Action action : used) captions.push_back(texts.Text(RowOf(action).miniMode) + L": " + combinationText(action));
  return captions;
}

}  // namespace zelvar
