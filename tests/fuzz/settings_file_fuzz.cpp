// The settings file "Zelvar.dat" with its colour texts and its block of used actions:
// read, written back over its own lines, read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/action_lists.h"
#include "app/colour_text.h"
#include "app/settings_file.h"
#include "app/settings_line.h"
#include "fuzz/fuzz_check.h"
#include "platform/text_lines.h"

using namespace zelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = SplitLines(file);
  const SettingsFileValues values = ReadSettingsLines(lines, nullptr);

  const ActionLists lists(values.used);
  FUZZ_CHECK(lists.Used().size() + lists.NotUsed().size() == static_cast<std::size_t>(kActionCount));

  // What is written reads back as what was held, and writing it again changes nothing.
  CommitSettingsLines(lines, values);
  const std::vector<std::string> written = SplitLines(JoinLines(lines));
  FUZZ_CHECK(written == lines);
  FUZZ_CHECK(ReadSettingsLines(written, nullptr) == values);
  std::vector<std::string> again = written;
  CommitSettingsLines(again, values);
  FUZZ_CHECK(again == written);

  // Every colour text names its colour again when written out.
  for (const std::string& line : lines) {
    const std::optional<std::string_view> value = SplitSettingLine(line).value;
    if (!value) continue;
    if (const std::optional<Colour> colour = ReadColourText(*value)) {
      FUZZ_CHECK(ReadColourText(ColourText(*colour)) == colour);
    }
  }
  return 0;
}
