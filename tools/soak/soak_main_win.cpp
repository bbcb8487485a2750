// Zelvar.exe from a copy of the package folder, with the demo player playing its sample
// tracks, worked as its user works it for the given number of minutes (UserRound), while
// what Zelvar holds of the system is measured every 10 s. Measures are taken between
// rounds, with every window of Zelvar's put away, so that they compare like with like.
//
//   soak <minutes>
//
// Prints a line per measure, "seconds,rounds,private_kib,working_set_kib,handles,gdi,user",
// then a line starting with "#" per step that did not come about. Exits 1 when Zelvar
// fails to start or ends during the run or a step is missed in most rounds, 2 on bad
// arguments; scripts/soak.sh judges the measures.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "process_usage_win.h"
#include "support/demo_player_fixture_win.h"
#include "user_round_win.h"
#include "zelvar_program_win.h"

namespace zelvar::soak {
namespace {

constexpr ULONGLONG kMeasureMilliseconds = 10000;

// A second language, so that the language box has a choice; keys it lacks show English.
constexpr char kSecondLanguage[] =
    "/// Deutsch\r\n"
    "Menu.File=Datei\r\n"
    "Menu.Control=Steuerung\r\n"
    "Menu.Options=Optionen\r\n"
    "Menu.Help=Hilfe\r\n";

bool Measure(HANDLE process, ULONGLONG start, unsigned rounds) {
  const auto usage = MeasureProcess(process);
  if (!usage) return false;
  std::printf("%llu,%u,%llu,%llu,%lu,%lu,%lu\n", (::GetTickCount64() - start) / 1000, rounds,
              static_cast<unsigned long long>(usage->privateBytes / 1024),
              static_cast<unsigned long long>(usage->workingSet / 1024), usage->handles, usage->gdiObjects,
              usage->userObjects);
  std::fflush(stdout);
  return true;
}

int Soak(unsigned minutes) {
  test_support::DemoPlayer player;
  // The player plays its playlist of sample tracks from the first.
  player.Control(demoplayer::ControlCommand::kPlayEntry, 0);
  const test::ZelvarProgram zelvar(test::ZelvarProgram::Await::Ready, test::ZelvarProgram::Files::Package,
                                   {{L"Lng\\Deutsch.lng", kSecondLanguage}});
  UserRound round(zelvar);
  const ULONGLONG start = ::GetTickCount64();
  const ULONGLONG end = start + minutes * 60000ULL;
  ULONGLONG nextMeasure = start;
  unsigned rounds = 0;
  bool running = true;
  // The first measure follows a first round, in which Zelvar makes every window it keeps.
  while (running) {
    round.Run();
    ++rounds;
    const ULONGLONG now = ::GetTickCount64();
    if (now < nextMeasure) continue;
    running = Measure(zelvar.Process(), start, rounds);
    if (now >= end) break;
    // A round longer than the interval on a busy machine delays the next measure.
    nextMeasure = std::max(nextMeasure + kMeasureMilliseconds, now + 1);
  }
  // A step missed now and then is a busy machine; missed in most rounds, the run did not
  // work Zelvar as it claims to.
  bool worked = true;
  for (const auto& [step, count] : round.Misses()) {
    std::printf("# %s: missed in %zu of %u rounds\n", step.c_str(), count, rounds);
    if (count * 2 > rounds) worked = false;
  }
  if (!running || !zelvar.Running()) {
    std::printf("# Zelvar ended during the run, exit code %lu\n", zelvar.ExitCode());
    return 1;
  }
  return worked ? 0 : 1;
}

}  // namespace
}  // namespace zelvar::soak

int main(int argc, char** argv) {
  const int minutes = argc == 2 ? std::atoi(argv[1]) : 0;
  if (minutes <= 0) {
    std::fprintf(stderr, "usage: soak <minutes>\n");
    return 2;
  }
  try {
    return zelvar::soak::Soak(static_cast<unsigned>(minutes));
  } catch (const std::exception& failure) {
    std::printf("# %s\n", failure.what());
    return 1;
  }
}
