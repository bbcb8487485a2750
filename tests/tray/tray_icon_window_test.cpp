// The tray icon and the application's windows: minimising into the tray, the main
// form's return, and the owner form's minimise command.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tray_icon_fixture.h"

namespace zelvar {
namespace {

using test::PumpUntil;
using test::ShellKnows;
using test::TrayIconTest;

HWND ApplicationWindow() { return Application::Instance().Handle(); }

class TrayIconWindowTest : public TrayIconTest {
 protected:
  // Each test starts with the form shown and the application window shown without activation, so a
  // later hide or minimise has visible windows to change.
  TrayIconWindowTest() {
    form.Show();
    ::ShowWindow(ApplicationWindow(), SW_SHOWNA);
  }
};

TEST_F(TrayIconWindowTest, MinimisingTheApplicationPutsItIntoTheTray) {
  ASSERT_EQ(Application::Instance().MainForm(), &form);
  icon.SetMinimizeToTray(true);
  Application::Instance().Minimize();
  // The move into the tray can need further messages, so the test pumps until both windows are
  // hidden.
  EXPECT_TRUE(PumpUntil([&] { return !form.Visible() && !::IsWindowVisible(ApplicationWindow()); }));
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(::IsWindowVisible(ApplicationWindow()));  // no taskbar button
  EXPECT_TRUE(icon.IconVisible());
  EXPECT_TRUE(ShellKnows(shell.Identity()));

  // The IsIconic check tells a form brought back restored apart from one that is visible but still
  // minimised.
  icon.ShowApplicationForm();
  EXPECT_TRUE(PumpUntil([&] { return form.Visible(); }));
  EXPECT_FALSE(::IsIconic(form.Handle()));
}

TEST_F(TrayIconWindowTest, WithoutMinimizeToTrayTheMainFormOnlyMinimises) {
  Application::Instance().Minimize();
  EXPECT_TRUE(PumpUntil([] { return ::IsIconic(ApplicationWindow()) != FALSE; }));
  test::PumpFor(100);  // a move into the tray would come right after
  EXPECT_TRUE(::IsWindowVisible(ApplicationWindow()));
}

TEST_F(TrayIconWindowTest, HideApplicationFormHidesTheMainFormAndTheTaskbarButton) {
  icon.HideApplicationForm();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(::IsWindowVisible(ApplicationWindow()));
  EXPECT_TRUE(ShellKnows(shell.Identity()));
}

TEST_F(TrayIconWindowTest, TheOwnersMinimiseCommandGoesToTheTrayOnlyWithAHandler) {
  icon.SetMinimizeToTray(true);
  // Without OnMinimizeToTray the command takes its usual way.
  ::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // SendMessageW to a window of this thread runs its handler before returning, so the outcome can
  // be checked at once.
  EXPECT_TRUE(::IsIconic(form.Handle()));
  ::ShowWindow(form.Handle(), SW_RESTORE);

  int raised = 0;
  icon.OnMinimizeToTray = [&](Component&) { ++raised; };
  // With a handler set, the command is answered with 1, the handler runs once, and the form is
  // hidden rather than minimised.
  EXPECT_EQ(::SendMessageW(form.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(::IsIconic(form.Handle()));
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(::IsWindowVisible(ApplicationWindow()));
  EXPECT_TRUE(ShellKnows(shell.Identity()));
}

// Builds its own form and icon instead of using the fixture, so that OnStartup is set before the
// form reports it has loaded.
TEST(TrayIconStartup, AStartupHandlerCanKeepTheMainFormHidden) {
  test::TestForm form("panel");
  form.Show();
  test::RecordingShell shell;
  TrayIcon icon(&form, "trayIcon_", shell);
  int asked = 0;
  icon.OnStartup = [&](Component&, bool& showMainForm) {
    ++asked;
    EXPECT_TRUE(showMainForm);
    showMainForm = false;
  };
  form.NotifyLoaded();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(form.Visible());
  // Application::Instance() outlives this test, so the shared main-form setting and the
  // application window are put back for the tests that follow.
  Application::Instance().SetShowMainForm(true);
  ::ShowWindow(ApplicationWindow(), SW_SHOWNA);
}

}  // namespace
}  // namespace zelvar
