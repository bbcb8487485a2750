/*
 * Uses a hidden message-only window to collect failure texts and show them later. The static Queue
 * adds a text to the current reporter's FailureReports and posts kShowFailures only when Add asks
 * for it. HandleMessage, run from the message loop, joins all pending texts into one text for the
 * show callback. The newest reporter becomes current, and destruction clears that only if it is
 * still this one.
 */
#include "platform/failure_reporter_win.h"

namespace zelvar {
namespace {

constexpr WindowClass kReporterClass{L"ZelvarFailureReporter"};
// A private message number above WM_APP, posted only to this window.
constexpr UINT kShowFailures = WM_APP + 1;

FailureReporter*& Current() {
  static FailureReporter* current = nullptr;
  return current;
}

}  // namespace

FailureReporter::FailureReporter(std::function<void(const std::wstring& text)> show) : show_(std::move(show)) {
  WindowPlacement placement;
  placement.parent = HWND_MESSAGE;
  Create(kReporterClass, L"", placement);
  // A reporter made later replaces this one as the one Queue uses.
  Current() = this;
}

FailureReporter::~FailureReporter() {
  if (Current() == this) Current() = nullptr;
}

void FailureReporter::Queue(const std::wstring& text) noexcept {
  FailureReporter* reporter = Current();
  if (!reporter) return;
  try {
    // The post happens only once the window exists, so a text added earlier waits for the next
    // asked showing.
    if (reporter->reports_.Add(text) && reporter->Exists()) {
      ::PostMessageW(reporter->Handle(), kShowFailures, 0, 0);
    }
  } catch (...) {
    // Out of memory while reporting: nothing more can be done from a window procedure.
  }
}

LRESULT FailureReporter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kShowFailures) return DefaultHandling(message, wParam, lParam);
  std::wstring text;
  // Pending "A" and "B" become "A\nB".
  for (const std::wstring& failure : reports_.Take()) text += (text.empty() ? L"" : L"\n") + failure;
  if (!text.empty() && show_) show_(text);
  return 0;
}

}  // namespace zelvar
