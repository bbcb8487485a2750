#pragma once
// The demo player for a Wine suite. A DemoPlayer is a fresh copy of the build's player
// folder (program, sample tracks, uninstaller stand-in) under the temporary folder,
// registered as the installed player and, unless told otherwise, started. It drives the
// player through the control message and reads its log. Its destructor ends the player
// by force, whoever started it, puts the registry back and deletes the copy.
//
// Link: zelvar_test(<name> LABEL wine SOURCES ... LIBS zelvar_test_support)
#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "demoplayer/demo_player_control.h"
#include "demoplayer/protocol_log.h"
#include "platform/unique_handle.h"
#include "support/uninstall_entry_win.h"

namespace zelvar::test_support {

struct DemoPlayerSetup {
  // The copy's folder under the temporary folder; the default has a blank in it.
  std::wstring folderName = L"Demo Player";
  // The views the uninstall entry is written in; none leaves the player unregistered.
  std::vector<RegistryView> registryViews = {RegistryView::k32Bit};
  // The bytes of a "paths.ini" beside the player; empty: no such file.
  std::string pathsIni;
  bool start = true;
};

class DemoPlayer {
 public:
  // Throws std::runtime_error when the copy, the registry or the start fails.
  explicit DemoPlayer(DemoPlayerSetup setup = {});
  ~DemoPlayer();
  DemoPlayer(const DemoPlayer&) = delete;
  DemoPlayer& operator=(const DemoPlayer&) = delete;

  // The copy's folder, ending with a backslash.
  const std::wstring& Folder() const noexcept { return folder_; }
  std::wstring ProgramFile() const;
  // The value of the uninstall entry: the uninstaller's path in quotes.
  std::wstring UninstallString() const;
  std::wstring LogFile() const;

  // Starts the copy's player with its normal window and waits until its window exists.
  void Start();
  // The window of a running player of this copy, whoever started it; nullptr when none.
  HWND Window() const;
  bool WaitForWindow(DWORD milliseconds) const;
  // Asks the player to exit (40001, posted) and waits for it; ends it by force when it
  // has not gone after a few seconds. Nothing when none runs.
  void End();

  // The messages logged so far, in order.
  std::vector<demoplayer::LoggedMessage> Log() const;
  // The log once it holds at least `count` messages, or as it is after a few seconds.
  std::vector<demoplayer::LoggedMessage> WaitForLog(std::size_t count) const;

  // Sends a control command and returns its answer; throws std::runtime_error when no
  // player runs or it does not answer within a few seconds.
  LRESULT Control(demoplayer::ControlCommand command, LPARAM argument = 0) const;
  // Returns once the player's window is blocked; it stays so for `milliseconds`.
  void Hang(DWORD milliseconds) const;
  // Ends the running player by force, as a crash or the task manager does, and waits
  // until it is gone.
  void Kill();

  // The playlist file the player wrote last, with entry `entry` (0-based) naming `name`
  // instead: what a reader of the file finds until the player writes it again. Throws
  // std::runtime_error when the file holds no such entry.
  void ReplacePlaylistEntry(int entry, const std::string& name) const;

 private:
  // The running player's process and the one this object started, if either exists.
  std::vector<UniqueKernelHandle> Processes();

  std::wstring folder_;
  std::deque<UninstallEntry> entries_;
  UniqueKernelHandle process_;
  UINT controlMessage_;
};

}  // namespace zelvar::test_support
