#pragma once
// Checks that hold under any keyboard layout: with the stand-in natively, with the
// real layout under Wine.
#include "hotkeys/key_name_source.h"

namespace zelvar {

// Every value the hotkey entries can produce (a key with any of Shift, Ctrl and Alt)
// reads back from its text, provided the layout gives the key a name no other key
// bears and without a "+" of its own ("Num +" excepted). Returns how many were tried.
int ExpectEntryValuesReadBack(const KeyNameSource& keys);

// When keys share a name, the name reads as the lowest of them. Names that read
// otherwise by rule (a modifier's own name, one letter or digit) are left out.
// Returns how many names were tried.
int ExpectSharedNamesReadAsTheLowestKey(const KeyNameSource& keys);

}  // namespace zelvar
