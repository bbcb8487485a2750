#pragma once
// What the tray suites share: a shell that records what reaches it and still makes the
// real call, and a form to own the tray icon.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "support/message_pump_win.h"
#include "tray/notify_icon_shell.h"

namespace zelvar::test {

using test_support::PumpFor;
using test_support::PumpUntil;

enum class ShellCall { Add, Modify, Delete, SetVersion };

struct RecordedCall {
  ShellCall call;
  NOTIFYICONDATAW data;
  bool accepted;
};

class RecordingShell final : public NotifyIconShell {
 public:
  bool Add(const NOTIFYICONDATAW& data) override { return Record(ShellCall::Add, data, Real().Add(data)); }
  bool Modify(const NOTIFYICONDATAW& data) override {
    return Record(ShellCall::Modify, data, Real().Modify(data));
  }
  bool Delete(const NOTIFYICONDATAW& data) override {
    return Record(ShellCall::Delete, data, Real().Delete(data));
  }
  bool SetVersion(const NOTIFYICONDATAW& data) override {
    return Record(ShellCall::SetVersion, data, Real().SetVersion(data));
  }

  std::vector<RecordedCall> calls;

  const RecordedCall& Last() const { return calls.back(); }
  // The icon's identity, as the shell knows it (window and id), from the first call.
  const NOTIFYICONDATAW& Identity() const { return calls.front().data; }
  int Count(ShellCall call) const {
    int count = 0;
    for (const RecordedCall& c : calls) count += c.call == call ? 1 : 0;
    return count;
  }

 private:
  static NotifyIconShell& Real() { return SystemNotifyIconShell(); }
  bool Record(ShellCall call, const NOTIFYICONDATAW& data, bool accepted) {
    calls.push_back({call, data, accepted});
    return accepted;
  }
};

// The form a tray icon sits on. The first one a program makes is its main form.
class TestForm final : public Form {
 public:
  explicit TestForm(std::string name) : Form(std::move(name)) {
    WindowPlacement placement;
    placement.style = WS_OVERLAPPEDWINDOW;
    placement.x = 100;
    placement.y = 100;
    placement.width = 300;
    placement.height = 200;
    CreateForm(WindowClass{L"ZelvarTrayTestForm"}, L"Tray test", placement);
  }
};

// Whether the shell holds the icon, asked directly rather than through the tray icon.
inline bool ShellKnows(const NOTIFYICONDATAW& identity) {
  NOTIFYICONDATAW probe = identity;
  probe.uFlags = 0;
  return SystemNotifyIconShell().Modify(probe);
}

}  // namespace zelvar::test
