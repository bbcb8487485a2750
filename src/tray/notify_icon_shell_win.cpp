/*
 * Sends each NotifyIconShell operation to Shell_NotifyIconW with the matching NIM_ code and turns
 * the BOOL it returns into a bool.
 */
#include "tray/notify_icon_shell.h"

namespace zelvar {
namespace {

class SystemShell final : public NotifyIconShell {
 public:
  bool Add(const NOTIFYICONDATAW& data) override { return Call(NIM_ADD, data); }
  bool Modify(const NOTIFYICONDATAW& data) override { return Call(NIM_MODIFY, data); }
  bool Delete(const NOTIFYICONDATAW& data) override { return Call(NIM_DELETE, data); }
  bool SetVersion(const NOTIFYICONDATAW& data) override { return Call(NIM_SETVERSION, data); }

 private:
  static bool Call(DWORD operation, const NOTIFYICONDATAW& data) {
    // The shell only reads the record, whatever its declaration says.
    return ::Shell_NotifyIconW(operation, const_cast<NOTIFYICONDATAW*>(&data)) != FALSE;
  }
};

}  // namespace

// One SystemShell serves the whole process and is made on the first call, so every TrayIcon built
// with the default shell argument shares it.
NotifyIconShell& SystemNotifyIconShell() {
  static SystemShell shell;
  return shell;
}

}  // namespace zelvar
