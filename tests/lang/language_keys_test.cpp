#include "lang/language_keys.h"

#include <gtest/gtest.h>

namespace zelvar {
namespace {

// The windows pick what to set by its use: a MiniMode text or a message set as a
// caption, or a caption left out, would show in the wrong place or not at all.
TEST(LanguageKeys, EachTargetIsUsedAsItsKeyGroupSays) {
  for (const LanguageKey& key : kLanguageKeys) {
    TargetUse expected = TargetUse::Caption;
    if (key.text.key.starts_with("MiniMode.")) expected = TargetUse::MiniModeText;
    if (key.text.key.starts_with("Error.")) expected = TargetUse::Message;
    if (key.text.key == "Options.Image") expected = TargetUse::Picture;
    EXPECT_EQ(UseOf(key.target), expected) << key.text.key;
  }
}

}  // namespace
}  // namespace zelvar
