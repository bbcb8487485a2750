// One copy of Zelvar.exe at a time, with real processes: a second start brings the copy
// that runs forward and ends before it has made anything, and neither a mark that a
// killed copy left nor another program's window of the same caption keeps Zelvar from
// starting.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/wine_tray_win.h"
#include "app/zelvar_program_win.h"
#include "platform/unique_handle.h"
#include "support/message_pump_win.h"

namespace zelvar::test {
namespace {

using test_support::PumpFor;
using test_support::PumpUntil;

// Long enough for any machine.
constexpr DWORD kWaitMilliseconds = 15000;
// The mark every running copy adds to the global atom table.
constexpr wchar_t kMark[] = L"OnlyOneZelvar";

// Every window the system reports made anywhere, by the thread that made it.
class WindowsMade {
 public:
  WindowsMade() {
    current_ = this;
    hook_.reset(::SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE, nullptr, &Record, 0, 0,
                                  WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
  }
  ~WindowsMade() { current_ = nullptr; }
  WindowsMade(const WindowsMade&) = delete;
  WindowsMade& operator=(const WindowsMade&) = delete;

  bool Watching() const { return static_cast<bool>(hook_); }
  // The reports come as messages: pump first.
  std::size_t By(DWORD threadId) const { return static_cast<std::size_t>(std::ranges::count(threads_, threadId)); }

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD thread, DWORD) {
    if (current_ && object == OBJID_WINDOW && child == CHILDID_SELF) current_->threads_.push_back(thread);
  }

  static inline WindowsMade* current_ = nullptr;
  UniqueWinEventHook hook_;
  std::vector<DWORD> threads_;
};

// Whether this program can have the combination now: not when another program holds it.
bool Free(UINT modifiers, UINT key) {
  if (!::RegisterHotKey(nullptr, 1, modifiers, key)) return false;
  ::UnregisterHotKey(nullptr, 1);
  return true;
}

std::vector<std::filesystem::path> FilesIn(const std::wstring& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

class OneCopyTest : public ::testing::Test {
 protected:
  // Marks that copies killed by earlier cases left behind.
  void SetUp() override {
    while (const ATOM mark = ::GlobalFindAtomW(kMark)) ::GlobalDeleteAtom(mark);
  }

  // A window of another program, to take the activation from Zelvar's windows.
  static UniqueWindow ActiveOtherWindow() {
    UniqueWindow window(::CreateWindowExW(0, L"STATIC", L"Another program", WS_POPUP | WS_VISIBLE, 900, 600, 120,
                                          60, nullptr, nullptr, nullptr, nullptr));
    ::SetForegroundWindow(window.get());
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == window.get(); }, kWaitMilliseconds));
    return window;
  }

  static void ExpectEndsAtOnce(const ZelvarProgram& second) {
    ASSERT_TRUE(second.WaitForEnd(kWaitMilliseconds)) << "the second copy still runs";
    EXPECT_EQ(second.ExitCode(), 0u);
  }
};

TEST_F(OneCopyTest, ASecondCopyBringsTheFirstForwardAndEndsHavingMadeNothing) {
  WindowsMade made;
  ASSERT_TRUE(made.Watching());
  ZelvarProgram first;
  // The user had the main window open, then went on in another program.
  first.PostTrayIconClick();
  ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == first.MainWindow(); }, kWaitMilliseconds));
  const UniqueWindow other = ActiveOtherWindow();

  // Without its files, which a start that went on would write.
  ZelvarProgram second(ZelvarProgram::Await::Start, ZelvarProgram::Files::None);
  ExpectEndsAtOnce(second);
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == first.MainWindow(); }, kWaitMilliseconds))
      << "the first copy's main window is not brought forward";

  PumpFor(500);
  EXPECT_GT(made.By(first.ThreadId()), 0u) << "the watch sees the windows a copy makes";
  EXPECT_EQ(made.By(second.ThreadId()), 0u) << "no window, hence no tray icon, no hotkey and nothing shown";
  EXPECT_EQ(TrayIconCentres().size(), 1u);
  EXPECT_EQ(FilesIn(second.Folder()), std::vector<std::filesystem::path>{second.Path()}) << "no file written";

  // Each copy added the mark once and took it away once.
  EXPECT_NE(::GlobalFindAtomW(kMark), 0) << "the second copy took the first one's mark";
  ::PostMessageW(first.MiniModePanel(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(first.WaitForEnd(kWaitMilliseconds));
  EXPECT_EQ(::GlobalFindAtomW(kMark), 0);
}

TEST_F(OneCopyTest, AMinimisedFirstCopyIsRestored) {
  ZelvarProgram first;
  const HWND application = first.ApplicationWindow();
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(first.MiniModePanel()) != FALSE; }, kWaitMilliseconds));
  // As the taskbar button's menu minimises it: into the tray.
  ::PostMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(PumpUntil([&] { return ::IsIconic(application) && !::IsWindowVisible(first.MiniModePanel()); },
                        kWaitMilliseconds));

  ZelvarProgram second(ZelvarProgram::Await::Start);
  ExpectEndsAtOnce(second);
  EXPECT_TRUE(PumpUntil([&] { return !::IsIconic(application) && ::IsWindowVisible(first.MiniModePanel()); },
                        kWaitMilliseconds))
      << "the first copy is still minimised";
}

TEST_F(OneCopyTest, AfterACopyWasKilledANewStartRunsAndHoldsTheHotkeys) {
  auto killed = std::make_unique<ZelvarProgram>();
  killed.reset();
  ASSERT_NE(::GlobalFindAtomW(kMark), 0) << "a killed copy leaves its mark";
  ASSERT_TRUE(PumpUntil([] { return Free(0, VK_F8); }, kWaitMilliseconds)) << "the killed copy's hotkeys stay";

  ZelvarProgram next;
  EXPECT_TRUE(PumpUntil([] { return !Free(0, VK_F8); }, kWaitMilliseconds)) << "F8, play/pause, is not registered";
  EXPECT_TRUE(next.Running());
}

TEST_F(OneCopyTest, AnotherProgramsWindowCaptionedZelvarStopsNoStart) {
  // A folder named Zelvar open in the file manager, say.
  const UniqueWindow folder(::CreateWindowExW(0, L"STATIC", L"Zelvar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                              300, 200, nullptr, nullptr, nullptr, nullptr));
  ZelvarProgram zelvar;
  EXPECT_TRUE(zelvar.WaitUntilIdle(kWaitMilliseconds));
  EXPECT_TRUE(zelvar.Running());
}

}  // namespace
}  // namespace zelvar::test
