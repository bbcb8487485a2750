#pragma once
// Appends the player messages the demo player receives to its log (protocol_log.h).
#include <filesystem>

#include "demoplayer/protocol_log.h"
#include "platform/unique_handle.h"

namespace zelvar::demoplayer {

class MessageLog {
 public:
  // Opens the log for appending; readers may read it meanwhile.
  explicit MessageLog(const std::filesystem::path& file);

  explicit operator bool() const noexcept { return static_cast<bool>(file_); }
  // One write per line, so a reader never sees half a line followed by another.
  void Append(const LoggedMessage& logged) const;

 private:
  UniqueFile file_;
};

// How the message being handled arrived.
Way WayOfCurrentMessage();

}  // namespace zelvar::demoplayer
