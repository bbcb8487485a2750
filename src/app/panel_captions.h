#pragma once
// The MiniMode panel's captions: one per used action, in the order of the used list,
// each the action's MiniMode text, ": " and the text of its combination.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/action_table.h"
#include "lang/language_texts.h"

namespace zelvar {

// `combinationText` gives the text of the action's hotkey as the hotkey grid shows it.
std::vector<std::wstring> PanelCaptions(std::span<const Action> used, const LanguageTexts& texts,
                                        const std::function<std::wstring(Action)>& combinationText);

}  // namespace zelvar
