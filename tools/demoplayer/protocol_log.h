#pragma once
// The demo player's log of the player messages it receives, which tests read. One line
// per message, in the order the player handled them, written after handling it:
//
//   <way> <message> <wParam> <lParam>      e.g. "sent 1024 0 104", "posted 273 40045 0"
//
// way: "sent" (SendMessage and its kin: the sender waits for the answer), "notified"
// (SendNotifyMessage: sent without waiting) or "posted" (PostMessage); message in
// decimal, both parameters as signed decimal numbers; lines end with CR LF. WM_USER and
// WM_COMMAND are logged, nothing else (the control message is not).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar::demoplayer {

enum class Way { kSent, kNotified, kPosted };

struct LoggedMessage {
  Way way = Way::kPosted;
  std::uint32_t message = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;

  bool operator==(const LoggedMessage&) const = default;
};

std::string LogLine(const LoggedMessage& logged);
// The complete lines of a log; a last line without its line end is still being
// written and is left out.
std::vector<LoggedMessage> ParseLog(std::string_view text);

std::ostream& operator<<(std::ostream& out, const LoggedMessage& logged);

}  // namespace zelvar::demoplayer
