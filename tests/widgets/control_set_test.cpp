#include "widgets/control_set_win.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "widget_host.h"
#include "widgets/check_item_win.h"

namespace zelvar {
namespace {

using enum ControlKind;

constexpr ControlPlan kTable[] = {
    {"Label2", Label, 0, L"Play/Pause", {32, 8, 0, 15}},
    {"HotKey2", HotKey, 0, L"", {32, 24, 73, 21}},
    {"GroupBox3", GroupBox, 0, L"Position", {12, 100, 264, 176}},
    {"RadioButton1", RadioButton, 0, L"", {20, 116, 16, 16}},
    {"RadioButton3", RadioButton, 0, L"", {252, 116, 16, 16}},
    {"PCheck1", CheckItem, 0, L"WinAmp started", {32, 320, 160, 17}},
    {"SpinEdit1", NumberEdit, 0, L"10", {300, 20, 64, 22}},
};

RECT PlaceIn(HWND control, HWND host) {
  RECT rect;
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class ControlSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const HWND hosts[] = {host.Handle()};
    ASSERT_TRUE(controls.Create(kTable, hosts, 100));
  }

  test::WidgetHost host;
  ControlSet controls;
};

TEST_F(ControlSetTest, PlacesEveryControlForTheDpi) {
  for (UINT dpi : {96u, 192u}) {
    const UiFonts fonts(dpi);
    controls.Place(dpi, fonts);
    const RECT entry = PlaceIn(controls.Handle("HotKey2"), host.Handle());
    EXPECT_EQ(entry.left, ScaleToDpi(32, dpi));
    EXPECT_EQ(entry.top, ScaleToDpi(24, dpi));
    EXPECT_EQ(entry.right - entry.left, ScaleToDpi(73, dpi));
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(controls.Handle("HotKey2"), WM_GETFONT, 0, 0)),
              fonts.normal.get());
    // Labels are as wide as their text, which grows with the font.
    const RECT label = PlaceIn(controls.Handle("Label2"), host.Handle());
    EXPECT_EQ(label.left, ScaleToDpi(32, dpi));
    EXPECT_GT(label.right - label.left, ScaleToDpi(20, dpi));
  }
}

TEST_F(ControlSetTest, TheSpinnerKeepsItsUpDownBesideIt) {
  controls.Place(96, UiFonts(96));
  const HWND upDown = controls.UpDown("SpinEdit1");
  ASSERT_TRUE(upDown);
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(upDown, UDM_GETBUDDY, 0, 0)), controls.Handle("SpinEdit1"));
  const RECT edit = PlaceIn(controls.Handle("SpinEdit1"), host.Handle());
  const RECT arrows = PlaceIn(upDown, host.Handle());
  // The arrows sit on the edit's right border, within the place the table gives.
  EXPECT_NEAR(arrows.right, 364, 2);
  EXPECT_GT(arrows.left, edit.left + 30);
  EXPECT_LE(arrows.left, edit.right);
}

// Frames lie under everything, so that they never hide what they frame; a run of radio
// buttons is one group that Tab enters once.
TEST_F(ControlSetTest, FramesLieUnderAndRadioButtonsFormOneGroup) {
  EXPECT_EQ(::GetWindow(controls.Handle("GroupBox3"), GW_HWNDNEXT), nullptr);
  const auto style = [this](const char* name) { return ::GetWindowLongPtrW(controls.Handle(name), GWL_STYLE); };
  EXPECT_TRUE(style("RadioButton1") & WS_GROUP);
  EXPECT_TRUE(style("RadioButton1") & WS_TABSTOP);
  EXPECT_FALSE(style("RadioButton3") & WS_GROUP);
  EXPECT_TRUE(style("PCheck1") & WS_GROUP) << "the control after the run ends the group";
}

TEST_F(ControlSetTest, NotificationsGoToTheSendersHandlerOnly) {
  std::vector<WORD> heard;
  controls.Bind("HotKey2", [&heard](WORD code) { heard.push_back(code); });
  const HWND entry = controls.Handle("HotKey2");
  const int id = ::GetDlgCtrlID(entry);
  EXPECT_TRUE(controls.Dispatch(MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(entry)));
  EXPECT_FALSE(controls.Dispatch(MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(host.Handle())))
      << "the id alone is not enough";
  EXPECT_TRUE(controls.Dispatch(MAKEWPARAM(::GetDlgCtrlID(controls.Handle("Label2")), BN_CLICKED),
                                reinterpret_cast<LPARAM>(controls.Handle("Label2"))))
      << "a control without a handler is still the set's";
  EXPECT_EQ(heard, std::vector<WORD>{EN_CHANGE});
}

TEST_F(ControlSetTest, FindsZelvarsOwnControlsByNameAndNoOthers) {
  controls.Widget<CheckItemControl>("PCheck1").SetChecked(true);
  EXPECT_TRUE(controls.Widget<CheckItemControl>("PCheck1").Checked());
  EXPECT_THROW(controls.Handle("Button99"), std::out_of_range);
}

}  // namespace
}  // namespace zelvar
