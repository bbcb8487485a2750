/*
 * Creates a ControlSet from one table of plans inside a WidgetHost and checks what the set does
 * with it. Place puts every control at its design rectangle scaled to a DPI and gives it that
 * DPI's fonts, and it can be called again at another DPI on the same set. The tests also cover
 * hotkey entries widened to their text, a number edit paired with an up-down, z-order and tab
 * grouping, WM_COMMAND routing to handlers bound by key, and lookups by key that reject unknown
 * keys and wrong widget types.
 */
#include "widgets/control_set_win.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "widget_host.h"
#include "widgets/check_item_win.h"
#include "widgets/hotkey_control_text_win.h"

namespace zelvar {
namespace {

using enum ControlKind;

// NotInTable has no row in kTable, so looking it up has to throw.
enum class Key { Caption, Entry, Frame, FirstRadio, SecondRadio, Check, Spinner, NotInTable };
// Another window's keys, with the same numbers.
enum class OtherKey { Caption };

// The design rectangles read as x, y, width and height at 96 DPI, as the placement checks show.
// The caption's width of 0 is not kept: its placed width is only required to exceed 20 design
// pixels, since labels fit their text.
constexpr ControlPlan kTable[] = {
    {Key::Caption, Label, 0, L"Play/Pause", {32, 8, 0, 15}},
    {Key::Entry, Hotkey, 0, L"", {32, 24, 73, 21}},
    {Key::Frame, GroupBox, 0, L"Position", {12, 100, 264, 176}},
    {Key::FirstRadio, RadioButton, 0, L"", {20, 116, 16, 16}},
    {Key::SecondRadio, RadioButton, 0, L"", {252, 116, 16, 16}},
    {Key::Check, CheckItem, 0, L"WinAmp started", {32, 320, 160, 17}},
    {Key::Spinner, NumberEdit, 0, L"10", {300, 20, 64, 22}},
};

// GetWindowRect gives screen coordinates; passing the RECT as two POINTs maps both corners into
// the host's client area in one call.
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
    const RECT entry = PlaceIn(controls.Handle(Key::Entry), host.Handle());
    // At 192 DPI every design value doubles, so the entry's left edge of 32 is expected at 64 and
    // its width of 73 at 146.
    EXPECT_EQ(entry.left, ScaleToDpi(32, dpi));
    EXPECT_EQ(entry.top, ScaleToDpi(24, dpi));
    EXPECT_EQ(entry.right - entry.left, ScaleToDpi(73, dpi));
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(controls.Handle(Key::Entry), WM_GETFONT, 0, 0)),
              fonts.normal.get());
    // Labels are as wide as their text, which grows with the font.
    const RECT label = PlaceIn(controls.Handle(Key::Caption), host.Handle());
    EXPECT_EQ(label.left, ScaleToDpi(32, dpi));
    EXPECT_GT(label.right - label.left, ScaleToDpi(20, dpi));
  }
}

// The names of keys differ between systems and the font does not scale as the boxes do:
// an entry is widened to what it shows, whatever that measures here.
TEST_F(ControlSetTest, AnEntryHoldsTheWholeNameOfItsCombination) {
  const HWND entry = controls.Handle(Key::Entry);
  ::SendMessageW(entry, HKM_SETHOTKEY, MAKEWORD(VK_F10, HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT), 0);
  const std::wstring text = HotkeyControlText(entry);
  EXPECT_NE(text.find(L" + "), std::wstring::npos) << "modifiers joined as the control shows them";
  EXPECT_TRUE(text.ends_with(L"F10"));
  for (UINT dpi : {96u, 144u, 192u}) {
    const UiFonts fonts(dpi);
    controls.Place(dpi, fonts);
    RECT client;
    ::GetClientRect(entry, &client);
    // The text's measured width is compared with the client width, so the control's border takes
    // none of the room the text needs.
    EXPECT_LE(HotkeyControlTextWidth(entry), client.right) << dpi;
    EXPECT_EQ(PlaceIn(entry, host.Handle()).left, ScaleToDpi(32, dpi)) << dpi;
  }
}

TEST_F(ControlSetTest, TheSpinnerKeepsItsUpDownBesideIt) {
  // At 96 DPI design and pixel coordinates coincide, so the spinner's row puts the edit's right
  // edge at 300 + 64 = 364, where the arrows must end to within 2 pixels.
  controls.Place(96, UiFonts(96));
  const HWND upDown = controls.UpDown(Key::Spinner);
  ASSERT_TRUE(upDown);
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(upDown, UDM_GETBUDDY, 0, 0)), controls.Handle(Key::Spinner));
  const RECT edit = PlaceIn(controls.Handle(Key::Spinner), host.Handle());
  const RECT arrows = PlaceIn(upDown, host.Handle());
  // The arrows sit on the edit's right border, within the place the table gives.
  EXPECT_NEAR(arrows.right, 364, 2);
  EXPECT_GT(arrows.left, edit.left + 30);
  EXPECT_LE(arrows.left, edit.right);
}

// Frames lie under everything, so that they never hide what they frame; a run of radio
// buttons is one group that Tab enters once.
TEST_F(ControlSetTest, FramesLieUnderAndRadioButtonsFormOneGroup) {
  // GW_HWNDNEXT returning nullptr means no sibling lies below the frame, so it sits at the bottom
  // of the z-order.
  EXPECT_EQ(::GetWindow(controls.Handle(Key::Frame), GW_HWNDNEXT), nullptr);
  const auto style = [this](Key name) { return ::GetWindowLongPtrW(controls.Handle(name), GWL_STYLE); };
  EXPECT_TRUE(style(Key::FirstRadio) & WS_GROUP);
  EXPECT_TRUE(style(Key::FirstRadio) & WS_TABSTOP);
  EXPECT_FALSE(style(Key::SecondRadio) & WS_GROUP);
  EXPECT_TRUE(style(Key::Check) & WS_GROUP) << "the control after the run ends the group";
}

TEST_F(ControlSetTest, NotificationsGoToTheSendersHandlerOnly) {
  std::vector<WORD> heard;
  controls.Bind(Key::Entry, [&heard](WORD code) { heard.push_back(code); });
  const HWND entry = controls.Handle(Key::Entry);
  const int id = ::GetDlgCtrlID(entry);
  // Dispatch matches both the control id and the sending window: the same id arriving from the
  // host window is refused.
  EXPECT_TRUE(controls.Dispatch(MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(entry)));
  EXPECT_FALSE(controls.Dispatch(MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(host.Handle())))
      << "the id alone is not enough";
  // Dispatch returns true for any control of the set, whether or not a handler is bound to it.
  EXPECT_TRUE(controls.Dispatch(MAKEWPARAM(::GetDlgCtrlID(controls.Handle(Key::Caption)), BN_CLICKED),
                                reinterpret_cast<LPARAM>(controls.Handle(Key::Caption))))
      << "a control without a handler is still the set's";
  EXPECT_EQ(heard, std::vector<WORD>{EN_CHANGE});
}

TEST_F(ControlSetTest, FindsZelvarsOwnControlsByKeyAndNoOthers) {
  controls.Widget<CheckItemControl>(Key::Check).SetChecked(true);
  EXPECT_TRUE(controls.Widget<CheckItemControl>(Key::Check).Checked());
  EXPECT_THROW(controls.Handle(Key::NotInTable), std::out_of_range);
  // OtherKey::Caption has the same underlying value as Key::Caption, so the throw shows that
  // lookups tell key types apart and not just their numbers.
  EXPECT_THROW(controls.Handle(OtherKey::Caption), std::out_of_range) << "another window's key";
}

TEST_F(ControlSetTest, RefusesToTakeASystemControlOrAnotherKindForOneOfItsOwn) {
  // These throw logic_error rather than out_of_range: the keys exist in the table, but their
  // controls are not CheckItemControls.
  EXPECT_THROW(controls.Widget<CheckItemControl>(Key::Spinner), std::logic_error) << "a system edit";
  EXPECT_THROW(controls.Widget<CheckItemControl>(Key::Caption), std::logic_error) << "a label";
}

}  // namespace
}  // namespace zelvar
