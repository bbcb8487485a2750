// "Start when Windows start" in Zelvar.exe, with the Run values read back from here as
// Windows reads them at logon.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/zelvar_program_win.h"
#include "support/message_pump_win.h"
#include "system/run_key_values_win.h"

namespace zelvar::test {
namespace {

using test_support::PumpUntil;

// Bound for each wait on the running program: the click being handled, the program ending, a
// message appearing.
constexpr DWORD kWaitMilliseconds = 15000;
constexpr wchar_t kName[] = L"Zelvar";
// A value already present that points at another path, quoted; it must count as registered though
// it is not this program's path.
constexpr wchar_t kElsewhere[] = L"\"D:\\Old place\\Zelvar.exe\"";

std::wstring Quoted(const std::wstring& path) { return L'"' + path + L'"'; }

class StartWithWindowsTest : public ::testing::Test {
 protected:
  // Cleared before as well as after, so a value left by another run cannot make the item start
  // checked.
  void SetUp() override { DeleteRunValues(kName); }
  void TearDown() override { DeleteRunValues(kName); }

  // Clicks the item and waits until Zelvar has handled the click.
  static void Click(const ZelvarProgram& zelvar) {
    zelvar.Click(ZelvarProgram::kStartWithWindows);
    // An ASSERT inside a helper returns only from the helper, so the caller's following checks
    // still run after a timeout.
    ASSERT_TRUE(zelvar.WaitUntilIdle(kWaitMilliseconds));
  }

  static bool Checked(const ZelvarProgram& zelvar) { return zelvar.Checked(ZelvarProgram::kStartWithWindows); }
};

TEST_F(StartWithWindowsTest, TheItemShowsTheValueAndEachClickChangesTheRegistryAtOnce) {
  SetRunValue(HKEY_LOCAL_MACHINE, kName, kElsewhere);
  ZelvarProgram zelvar;
  EXPECT_TRUE(Checked(zelvar)) << "a value of that name counts, wherever it points";
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), kElsewhere) << "the start changes nothing";

  Click(zelvar);
  EXPECT_FALSE(Checked(zelvar));
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER, kName), std::nullopt);

  Click(zelvar);
  EXPECT_TRUE(Checked(zelvar));
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), Quoted(zelvar.Path())) << "the program's own path, quoted";

  // Neither the options' buttons nor the end of the program touch it.
  DeleteRunValues(kName);
  // Both option buttons are clicked; the value deleted just before must stay absent, so neither
  // button writes the Run key back.
  for (const wchar_t* button : {L"Ok", L"Cancel"}) zelvar.ClickOptionsButtons(button);
  ASSERT_TRUE(zelvar.WaitUntilIdle(kWaitMilliseconds));
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
  EXPECT_TRUE(Checked(zelvar));
  ::PostMessageW(zelvar.MiniModePanel(), WM_CLOSE, 0, 0);
  // The close posted to the mini-mode panel ends the program, and its end must leave both Run keys
  // as they were, empty.
  ASSERT_TRUE(zelvar.WaitForEnd(kWaitMilliseconds));
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER, kName), std::nullopt);
}

TEST_F(StartWithWindowsTest, WhereTheMachinesKeyRefusesTheWriteTheUsersKeyHoldsTheValue) {
  // Made before the program starts, so the item starts unchecked and the click must fall back to
  // the user's key.
  const ReadOnlyMachineRunKey readOnly;
  ZelvarProgram zelvar;
  EXPECT_FALSE(Checked(zelvar));
  Click(zelvar);
  EXPECT_TRUE(Checked(zelvar));
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER, kName), Quoted(zelvar.Path()));
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), std::nullopt);
  EXPECT_EQ(zelvar.Message(), std::nullopt) << "a fall-back is no failure";
}

TEST_F(StartWithWindowsTest, ARemovalTheRegistryRefusesLeavesTheItemCheckedAndSaysWhy) {
  SetRunValue(HKEY_LOCAL_MACHINE, kName, kElsewhere);
  const ReadOnlyMachineRunKey readOnly;
  ZelvarProgram zelvar;
  ASSERT_TRUE(Checked(zelvar)) << "read with the rights a normal user has";
  // Clicked directly rather than through Click; the test then pumps messages until the program
  // reports a message, instead of waiting for it to be idle.
  zelvar.Click(ZelvarProgram::kStartWithWindows);
  ASSERT_TRUE(PumpUntil([&] { return zelvar.Message().has_value(); }, kWaitMilliseconds)) << "no message says why";
  EXPECT_TRUE(zelvar.Message()->starts_with(L"Zelvar could not change whether it starts with Windows: "))
      << "followed by the system's reason";
  EXPECT_TRUE(Checked(zelvar)) << "the item shows what the registry holds";
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE, kName), kElsewhere);
  ::PostMessageW(zelvar.Window(L"#32770"), WM_COMMAND, IDOK, 0);
  // OK is posted to the dialog of class #32770 that shows the message; once the dialog has closed,
  // Message() must be empty again.
  EXPECT_TRUE(PumpUntil([&] { return !zelvar.Message(); }, kWaitMilliseconds));
}

}  // namespace
}  // namespace zelvar::test
