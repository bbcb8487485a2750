#pragma once
// Shows the failures that window procedures caught, from the message loop rather than
// from inside the procedure that failed: a message box there would run a modal loop in
// the middle of a handler, and a timer's next tick could fail and open another one.
// One exists at a time; without one, failures are dropped.
#include <functional>
#include <string>

#include "platform/failure_reports.h"
#include "platform/window.h"

namespace zelvar {

class FailureReporter final : private Window {
 public:
  // `show` gets the text of one or more failures, one per line.
  explicit FailureReporter(std::function<void(const std::wstring& text)> show);
  ~FailureReporter() override;

  // Queues the failure with the reporter that exists, if any; it is shown once
  // control is back in a message loop.
  static void Queue(const std::wstring& text) noexcept;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::function<void(const std::wstring&)> show_;
  FailureReports reports_;
};

}  // namespace zelvar
