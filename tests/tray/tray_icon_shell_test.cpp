// What reaches the shell, and what the shell answers: the icon record, the limits of
// its texts, balloons, and the icon's return after the taskbar is made anew.
#include <string>

#include <gtest/gtest.h>

#include "tray_icon_fixture.h"

namespace zelvar {
namespace {

using test::PumpUntil;
using test::RecordedCall;
using test::ShellCall;
using test::ShellKnows;
using test::TrayIconTest;

TEST_F(TrayIconTest, TheRecordIsTheWideVersion2FormWithTheCallbackMessage) {
  const NOTIFYICONDATAW& data = shell.Last().data;
  EXPECT_EQ(data.cbSize, NOTIFYICONDATAW_V2_SIZE);
  EXPECT_EQ(data.uCallbackMessage, 2048u);
  EXPECT_EQ(data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_NE(data.hIcon, nullptr);
  EXPECT_EQ(std::wstring(data.szTip), L"Zelvar");
  // Loading ends by asking for the classic notifications.
  EXPECT_EQ(shell.Last().call, ShellCall::SetVersion);
  EXPECT_EQ(data.uVersion, 0u);
  EXPECT_TRUE(ShellKnows(data));
}

TEST_F(TrayIconTest, AddModifyAndDeleteAnswerAsTheShellDoes) {
  // The icon is in the tray already.
  EXPECT_FALSE(icon.AddTrayIcon());
  EXPECT_TRUE(icon.UpdateTrayIcon());
  EXPECT_TRUE(icon.DeleteTrayIcon());
  EXPECT_FALSE(icon.IconVisible());
  EXPECT_FALSE(ShellKnows(shell.Identity()));
  EXPECT_FALSE(icon.UpdateTrayIcon());
  EXPECT_FALSE(icon.DeleteTrayIcon());
  EXPECT_TRUE(icon.AddTrayIcon());
  EXPECT_TRUE(icon.IconVisible());
  EXPECT_TRUE(ShellKnows(shell.Identity()));
  for (const RecordedCall& call : shell.calls) EXPECT_EQ(call.data.uID, shell.Identity().uID);
}

TEST_F(TrayIconTest, TheTipIsCutTo127CharactersAndFollowsShowHint) {
  const std::wstring hint(200, L'h');
  icon.SetHint(hint);
  EXPECT_EQ(shell.Last().call, ShellCall::Modify);
  EXPECT_TRUE(shell.Last().accepted);
  EXPECT_EQ(std::wstring(shell.Last().data.szTip), hint.substr(0, 127));
  EXPECT_EQ(icon.Hint(), hint);

  icon.SetShowHint(false);
  EXPECT_EQ(std::wstring(shell.Last().data.szTip), L"");
  icon.SetShowHint(true);
  EXPECT_EQ(std::wstring(shell.Last().data.szTip), hint.substr(0, 127));
}

TEST_F(TrayIconTest, ABalloonReplacesTheLastAndKeepsTheLimitsOfItsTexts) {
  const std::wstring title(100, L't'), text(300, L'x');
  shell.calls.clear();
  EXPECT_TRUE(icon.ShowBalloon(title, text, biInfo, 10));

  ASSERT_EQ(shell.calls.size(), 2u);
  // First the old balloon goes: an empty text with the balloon flag.
  const NOTIFYICONDATAW& hide = shell.calls[0].data;
  EXPECT_EQ(shell.calls[0].call, ShellCall::Modify);
  EXPECT_TRUE(hide.uFlags & NIF_INFO);
  EXPECT_EQ(std::wstring(hide.szInfo), L"");

  const RecordedCall& show = shell.calls[1];
  EXPECT_EQ(show.call, ShellCall::Modify);
  EXPECT_TRUE(show.accepted);
  EXPECT_EQ(show.data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO));
  EXPECT_EQ(std::wstring(show.data.szInfo), text.substr(0, 255));
  EXPECT_EQ(std::wstring(show.data.szInfoTitle), title.substr(0, 63));
  EXPECT_EQ(show.data.uTimeout, 10000u);
  EXPECT_EQ(show.data.dwInfoFlags, DWORD(NIIF_INFO));

  // The balloon flag goes only with balloon requests.
  icon.SetHint(L"Zelvar");
  EXPECT_EQ(shell.Last().data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  icon.HideBalloon();
  EXPECT_TRUE(shell.Last().data.uFlags & NIF_INFO);
  EXPECT_EQ(std::wstring(shell.Last().data.szInfo), L"");
  icon.SetHint(L"Zelvar");
  EXPECT_EQ(shell.Last().data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
}

TEST_F(TrayIconTest, ABalloonForAnIconNotInTheTrayIsRefused) {
  icon.DeleteTrayIcon();
  EXPECT_FALSE(icon.ShowBalloon(L"Artist", L"Title", biInfo, 10));
}

TEST_F(TrayIconTest, TheIconComesBackWhenTheTaskbarIsMadeAnew) {
  const UINT taskbarCreated = TrayHostWindow::TaskbarCreatedMessage();
  ASSERT_NE(taskbarCreated, 0u);
  // A second icon that is not shown must stay away.
  test::RecordingShell hiddenShell;
  TrayIcon hidden(&form, "hiddenIcon", hiddenShell);
  hidden.SetHint(L"hidden");

  // The restarted shell knows no icons.
  ASSERT_TRUE(SystemNotifyIconShell().Delete(shell.Identity()));
  ASSERT_FALSE(ShellKnows(shell.Identity()));
  const int addsBefore = shell.Count(ShellCall::Add);
  ::PostMessageW(HWND_BROADCAST, taskbarCreated, 0, 0);

  EXPECT_TRUE(PumpUntil([&] { return shell.Count(ShellCall::Add) > addsBefore; }));
  EXPECT_TRUE(shell.Last().accepted);
  EXPECT_EQ(std::wstring(shell.Last().data.szTip), L"Zelvar");
  EXPECT_TRUE(ShellKnows(shell.Identity()));
  EXPECT_EQ(hiddenShell.Count(ShellCall::Add), 0);
}

}  // namespace
}  // namespace zelvar
