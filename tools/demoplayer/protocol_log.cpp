/*
 * Formats and parses the message log lines. Way names convert by index into kWayNames in both
 * directions, so its order must match the Way enum. ParseLog splits the text at LF and drops a CR
 * before it. It keeps only lines whose four fields parse exactly, so a malformed line is skipped
 * rather than failing the whole log.
 */
#include "demoplayer/protocol_log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ostream>

namespace zelvar::demoplayer {
namespace {

// Indexed by the Way value: kSent 0, kNotified 1, kPosted 2.
constexpr std::array<std::string_view, 3> kWayNames = {"sent", "notified", "posted"};

std::string_view WayName(Way way) { return kWayNames[static_cast<std::size_t>(way)]; }

std::optional<Way> WayNamed(std::string_view name) {
  for (std::size_t i = 0; i < kWayNames.size(); ++i) {
    if (kWayNames[i] == name) return static_cast<Way>(i);
  }
  return std::nullopt;
}

// The next blank-separated field of `rest`, which is advanced past it.
std::string_view NextField(std::string_view& rest) {
  const auto start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  // find returns npos for the last field, and min turns that into the size of the rest.
  const auto end = std::min(rest.find(' '), rest.size());
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end);
  return field;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars alone accepts a valid prefix; requiring the end of the text rejects "12x", and an
  // empty field is refused.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Nothing for a line that is not in the format.
std::optional<LoggedMessage> ParseLogLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const auto way = WayNamed(NextField(line));
  LoggedMessage logged;
  if (!way || !ParseNumber(NextField(line), logged.message) ||
      !ParseNumber(NextField(line), logged.wParam) || !ParseNumber(NextField(line), logged.lParam) ||
      !NextField(line).empty()) {
    return std::nullopt;
  }
  logged.way = *way;
  return logged;
}

}  // namespace

std::string LogLine(const LoggedMessage& logged) {
  return std::string(WayName(logged.way)) + ' ' + std::to_string(logged.message) + ' ' +
         std::to_string(logged.wParam) + ' ' + std::to_string(logged.lParam) + "\r\n";
}

std::vector<LoggedMessage> ParseLog(std::string_view text) {
  std::vector<LoggedMessage> log;
  // Only text up to the last LF is parsed; a trailing partial line stays in `text` and is dropped.
  for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    if (const auto logged = ParseLogLine(text.substr(0, end))) log.push_back(*logged);
    text.remove_prefix(end + 1);
  }
  return log;
}

std::ostream& operator<<(std::ostream& out, const LoggedMessage& logged) {
  std::string line = LogLine(logged);
  // Drops the two characters of the CR LF that LogLine always appends.
  line.resize(line.size() - 2);  // without its line end
  return out << line;
}

}  // namespace zelvar::demoplayer
