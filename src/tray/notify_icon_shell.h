#pragma once
// The shell's notification area as the tray icon sees it: one call per operation, each
// answering whether the shell accepted it. Tests put a recorder in front of the real one.
#include <windows.h>
#include <shellapi.h>

namespace zelvar {

class NotifyIconShell {
 public:
  virtual ~NotifyIconShell() = default;
  virtual bool Add(const NOTIFYICONDATAW& data) = 0;
  virtual bool Modify(const NOTIFYICONDATAW& data) = 0;
  virtual bool Delete(const NOTIFYICONDATAW& data) = 0;
  virtual bool SetVersion(const NOTIFYICONDATAW& data) = 0;
};

// Shell_NotifyIcon itself.
NotifyIconShell& SystemNotifyIconShell();

}  // namespace zelvar
