// The Windows half of the benchmark against the floor program: what only a program in
// the same Wine session can do or see. bench/against_floor.sh calls it step by step. A
// program it starts inherits its host environment, which is how the script finds that
// program's process on the host.
//   bench_probe start <program>           starts the program; prints its process id and
//                                         the milliseconds to its icon in the tray
//   bench_probe play                      has the demo player play its first entry from its start
//   bench_probe hotkeys <log> <presses>   prints the milliseconds from each press to the player's log
//   bench_probe cycle <process id> <language>
//                                         one round of Zelvar's windows, switching to the language
//   bench_probe end <process id>          ends the program and waits until it is gone
// Exits 1 with the reason on stderr when a step fails, 2 on a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <exception>
#include <stdexcept>
#include <string>

#include "demoplayer/demo_player_control.h"
#include "hotkey_latency_win.h"
#include "platform/unique_handle.h"
#include "start_to_tray_win.h"
#include "ui_cycle_win.h"
#include "waiting_win.h"

namespace {

using namespace zelvar::bench;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

void Play() {
  HWND player = nullptr;
  WaitFor([&] { return (player = ::FindWindowW(zelvar::demoplayer::kWindowClassName, nullptr)) != nullptr; },
          kStepMilliseconds);
  if (!player) throw std::runtime_error("the demo player does not run");
  const UINT control = ::RegisterWindowMessageW(zelvar::demoplayer::kControlMessageName);
  DWORD_PTR answer = 0;
  ::SendMessageTimeoutW(player, control, static_cast<WPARAM>(zelvar::demoplayer::ControlCommand::kPlayEntry), 0,
                        SMTO_ABORTIFHUNG, kStepMilliseconds, &answer);
  if (answer != 1) throw std::runtime_error("the demo player does not play");
}

void End(DWORD processId) {
  const zelvar::UniqueKernelHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId));
  if (!process) return;  // gone already
  ::TerminateProcess(process.get(), 0);
  if (::WaitForSingleObject(process.get(), kStepMilliseconds) != WAIT_OBJECT_0) {
    throw std::runtime_error("the program does not end");
  }
}

int Run(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"start" && argc == 3) {
    const StartedProgram started = StartToTray(argv[2]);
    std::printf("%lu %.3f\n", started.processId, started.milliseconds);
  } else if (command == L"play" && argc == 2) {
    Play();
  } else if (command == L"hotkeys" && argc == 4) {
    for (const double milliseconds : HotkeyLatencies(argv[2], std::stoi(argv[3]))) std::printf("%.3f\n", milliseconds);
  } else if (command == L"cycle" && argc == 4) {
    CycleZelvarWindows(std::stoul(argv[2]), argv[3]);
  } else if (command == L"end" && argc == 3) {
    End(std::stoul(argv[2]));
  } else {
    std::fputs("usage: bench_probe start <program> | play | hotkeys <log> <presses> | cycle <process id> <language> | "
               "end <process id>\n",
               stderr);
    return kUsage;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench_probe: %s\n", failure.what());
    return kFailed;
  }
}
