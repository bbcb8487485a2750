#include "demoplayer/message_log_win.h"

namespace zelvar::demoplayer {

MessageLog::MessageLog(const std::filesystem::path& file)
    : file_(::CreateFileW(file.c_str(), FILE_APPEND_DATA,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

void MessageLog::Append(const LoggedMessage& logged) const {
  const std::string line = LogLine(logged);
  DWORD written = 0;
  ::WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

Way WayOfCurrentMessage() {
  const DWORD how = ::InSendMessageEx(nullptr);
  if (how & ISMEX_NOTIFY) return Way::kNotified;
  // A message sent with a callback is answered as any sent one; only the sender does not
  // wait for the answer.
  if (how & (ISMEX_SEND | ISMEX_CALLBACK)) return Way::kSent;
  return Way::kPosted;
}

}  // namespace zelvar::demoplayer
