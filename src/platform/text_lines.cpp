/*
 * Splits file bytes into lines and joins lines back into bytes, ending each one with CR LF, so
 * that a read followed by a write gives every line the same ending.
 */
#include "platform/text_lines.h"

namespace zelvar {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun that no line end has closed yet
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      // CR LF counts as one line end: "a\r\nb" gives "a" and "b", with no empty line between them.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    open = true;
    // A NUL still opens a line although nothing is stored, so "x\n\0" gives "x" and then one empty
    // line.
    if (c != '\0') line.push_back(c);
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::string JoinLines(std::span<const std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace zelvar
