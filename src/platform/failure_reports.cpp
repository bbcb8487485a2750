/*
 * Remembers every failure text for the whole run and asks for one showing at a time, until Take
 * empties the queue.
 */
#include "platform/failure_reports.h"

#include <utility>

namespace zelvar {

bool FailureReports::Add(const std::wstring& text) {
  if (!known_.insert(text).second) return false;
  pending_.push_back(text);
  // A showing is already asked for, and it will pick this text up too.
  if (asked_) return false;
  asked_ = true;
  return true;
}

std::vector<std::wstring> FailureReports::Take() {
  asked_ = false;
  return std::exchange(pending_, {});
}

}  // namespace zelvar
