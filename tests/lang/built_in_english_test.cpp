#include "lang/built_in_english.h"

#include <gtest/gtest.h>

#include <map>

#include "lang/language_file.h"
#include "lang/language_keys.h"
#include "platform/text_lines.h"
#include "stand_in_language_folder.h"

namespace zelvar {
namespace {

using test_support::Latin1;

TEST(BuiltInEnglish, Has128LinesEachEndedByCrLf) {
  const std::string file = BuiltInEnglishFile();
  EXPECT_EQ(SplitLines(file).size(), 128u);
  ASSERT_TRUE(file.ends_with("\r\n"));
  std::size_t lineEnds = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] == '\n') {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(file[i - 1], '\r') << "at byte " << i;
      ++lineEnds;
    } else if (file[i] == '\r') {
      EXPECT_EQ(file[i + 1], '\n') << "at byte " << i;
    }
  }
  EXPECT_EQ(lineEnds, 128u);
}

// The file and the table of keys are two writings of one text: every key stands on one
// line of the file with the table's English text, and the file sets nothing else.
TEST(BuiltInEnglish, SetsEveryKeyOnceWithItsEnglishText) {
  std::map<std::string, int> keyLines;
  for (const std::string& line : SplitLines(BuiltInEnglishFile())) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && line[0] != '/' && line[0] != '#') ++keyLines[line.substr(0, equals)];
  }
  EXPECT_EQ(keyLines.size(), kLanguageKeys.size());

  const LanguageFileTexts english(BuiltInEnglishFile(), Latin1);
  for (const LanguageKey& key : kLanguageKeys) {
    const std::string name(key.text.key);
    EXPECT_EQ(keyLines[name], 1) << name;
    const std::string* value = english.Value(key.text.key);
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(Latin1(*value), key.text.english) << name;
  }
}

}  // namespace
}  // namespace zelvar
