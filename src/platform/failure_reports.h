#pragma once
// Failures caught inside window procedures wait here until the message loop can show
// them. A failure that repeats (a handler that throws on every tick of a 20 ms timer)
// is shown once in a run, not once per tick, and never while an earlier box is open.
#include <set>
#include <string>
#include <vector>

namespace zelvar {

class FailureReports {
 public:
  // True when the caller must ask for a showing: the text is new and no showing is
  // asked for yet.
  bool Add(const std::wstring& text);
  // The texts not shown yet, in the order they came; a later Add asks anew.
  std::vector<std::wstring> Take();

 private:
  std::set<std::wstring> known_;
  std::vector<std::wstring> pending_;
  bool asked_ = false;
};

}  // namespace zelvar
