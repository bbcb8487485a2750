/*
 * Builds a small TableForm from a two-row control table and checks its creation, its DPI handling,
 * its command routing and its activation through real window messages. SmallForm records the dpi
 * of each PlaceExtras call and the id of each Command call. Tests can then see which layout passes
 * ran and which commands reached the form. The fixture creates the form before each test. Tests
 * that need focus or activation show the form and pump messages until the system state settles.
 */
#include "widgets/table_form_win.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_host.h"

namespace zelvar {
namespace {

using enum ControlKind;

enum class Key { Ok, Name };

// The rectangles are at 96 DPI: x, y, width and height. For example, the Ok button stands at
// 100,60 and is 80 by 25.
constexpr ControlPlan kTable[] = {
    {Key::Ok, DefaultButton, 0, L"Ok", {100, 60, 80, 25}},
    {Key::Name, Label, 0, L"Zelvar", {10, 10, 0, 15}},
};

class SmallForm final : public TableForm {
 public:
  SmallForm() : TableForm("SmallForm") {}

  bool Make() {
    // The client size of 200 by 100 is at 96 DPI; the tests expect it scaled to the form's DPI.
    return CreateTable({L"ZelvarTestForm", WS_CAPTION | WS_SYSMENU, 0, {200, 100}}, L"Test", kTable, 100);
  }

  std::vector<UINT> placedAt;
  std::vector<UINT> commands;

 protected:
  void PlaceExtras(UINT dpi) override { placedAt.push_back(dpi); }
  void Command(UINT id) override { commands.push_back(id); }
};

SIZE ClientSize(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

RECT PlaceIn(HWND control, HWND parent) {
  RECT rect;
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class TableFormTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form.Make()); }
  SmallForm form;
};

TEST_F(TableFormTest, ComesUpHiddenCentredWithItsClientAreaScaled) {
  EXPECT_FALSE(form.Visible());
  const UINT dpi = form.Dpi();
  EXPECT_EQ(ClientSize(form.Handle()).cx, ScaleToDpi(200, dpi));
  EXPECT_EQ(ClientSize(form.Handle()).cy, ScaleToDpi(100, dpi));
  MONITORINFO monitor{sizeof monitor};
  ::GetMonitorInfoW(::MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame;
  ::GetWindowRect(form.Handle(), &frame);
  // The gaps from the window to the left and right of the work area must match within a pixel, so
  // the window is centred horizontally.
  EXPECT_NEAR(frame.left - monitor.rcWork.left, monitor.rcWork.right - frame.right, 1);
  EXPECT_EQ(form.placedAt, std::vector<UINT>{dpi});
}

// Moving to a screen of another DPI: the window takes the place the system suggests and
// its size for the new DPI, and everything in it is placed anew.
TEST_F(TableFormTest, LaysEverythingOutAgainForANewDpi) {
  RECT suggested{50, 60, 500, 400};
  ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(form.Dpi(), 192u);
  EXPECT_EQ(form.placedAt.back(), 192u);
  // A client area of 200 by 100 at 96 DPI doubles to 400 by 200 at 192 DPI.
  EXPECT_EQ(ClientSize(form.Handle()).cx, 400);
  EXPECT_EQ(ClientSize(form.Handle()).cy, 200);
  RECT frame;
  ::GetWindowRect(form.Handle(), &frame);
  EXPECT_EQ(frame.left, 50);
  EXPECT_EQ(frame.top, 60);
  const RECT button = PlaceIn(form.Controls().Handle(Key::Ok), form.Handle());
  // The button's design x of 100 and width of 80 double to 200 and 160.
  EXPECT_EQ(button.left, 200);
  EXPECT_EQ(button.right - button.left, 160);
  EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(form.Controls().Handle(Key::Ok), WM_GETFONT, 0, 0)),
            form.Fonts().normal.get());
}

// Menu choices and the dialog keys Enter and Escape reach the form as commands; the
// controls' own notifications do not.
TEST_F(TableFormTest, CommandsThatNoControlSentReachTheForm) {
  ::SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(1005, 0), 0);
  const HWND button = form.Controls().Handle(Key::Ok);
  ::SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  form.Show();
  ::SetForegroundWindow(form.Handle());
  ::SetFocus(button);
  ::PostMessageW(button, WM_KEYDOWN, VK_ESCAPE, 0);
  // Only 1005 and IDCANCEL may arrive. The BN_CLICKED carrying the button's own handle must not
  // reach Command, and Escape arrives as IDCANCEL once the posted key is pumped.
  test::PumpUntil([this] { return form.commands.size() >= 2; });
  EXPECT_EQ(form.commands, (std::vector<UINT>{1005, IDCANCEL}));
}

// The form knows its activation from its own messages, as the system has it.
TEST_F(TableFormTest, KnowsWhetherItIsTheActiveWindow) {
  EXPECT_FALSE(form.Active());
  form.Show();
  ::SetForegroundWindow(form.Handle());
  // This is asserted first so that an activation the system refuses shows up as that, and not as a
  // wrong answer from Active().
  ASSERT_TRUE(test::PumpUntil([this] { return ::GetActiveWindow() == form.Handle(); }))
      << "the form cannot be activated here";
  EXPECT_TRUE(form.Active());
  test::WidgetHost other;
  ::SetForegroundWindow(other.Handle());
  ASSERT_TRUE(test::PumpUntil([&] { return ::GetActiveWindow() == other.Handle(); }));
  EXPECT_FALSE(form.Active());
}

}  // namespace
}  // namespace zelvar
