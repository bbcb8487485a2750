// The MiniMode panel as the main window fills, colours and places it, in process under
// Wine: its captions follow the used list, every change of the bindings and the
// language; the Position menu moves it at once; a drag by real mouse input snaps and
// leaves its place in the settings; the colours and the place of the settings file
// reach it at start-up.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "main_window_fixture_win.h"
#include "minimode/screen_rect_print.h"
#include "platform/window_timer.h"
#include "platform/text_lines.h"
#include "support/desktop_input_win.h"
#include "support/message_pump_win.h"
#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

using main_window_layout::Control;
using test::kOptionsMenu;
using test::WriteBytes;
using test_support::MouseButton;
using test_support::PumpFor;
using test_support::PumpUntil;

// Positions in the Options menu and its submenu, separators counted.
constexpr int kMiniModeOptionsMenu = 1;
constexpr int kPositionMenu = 4;

constexpr Control kPositionRadios[] = {Control::LeftTopRadio, Control::LeftBottomRadio, Control::RightTopRadio,
                                       Control::RightBottomRadio, Control::CenterRadio};

std::wstring Combination(HotkeyValue value) {
  const LayoutKeyNameSource keys;
  return HotkeyText(keys).FormatHotkey(value);
}

// A first start's settings with these keys set and these actions used.
std::string SettingsFile(const std::vector<std::pair<std::string_view, std::string>>& keys,
                         std::vector<Action> used = {}) {
  SettingsFileValues values;
  values.used = std::move(used);
  std::vector<std::string> lines;
  CommitSettingsLines(lines, values);
  for (const auto& [key, value] : keys) PutSettingLine(lines, key, value);
  return JoinLines(lines);
}

// The panel's caption windows as another program reads them, from the top down.
std::vector<std::wstring> CaptionsOf(HWND panel) {
  std::vector<std::pair<LONG, std::wstring>> found;
  ::EnumChildWindows(
      panel,
      [](HWND child, LPARAM list) {
        RECT place;
        ::GetWindowRect(child, &place);
        reinterpret_cast<std::vector<std::pair<LONG, std::wstring>>*>(list)->emplace_back(place.top,
                                                                                          test::TextOfWindow(child));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  std::ranges::sort(found);
  std::vector<std::wstring> captions;
  for (auto& [top, text] : found) captions.push_back(std::move(text));
  return captions;
}

// The work area (with `work`) or the whole screen of the window's monitor.
ScreenRect MonitorArea(HWND window, bool work = true) {
  MONITORINFO info{sizeof info};
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& area = work ? info.rcWork : info.rcMonitor;
  return {area.left, area.top, area.right, area.bottom};
}

class MainWindowPanelTest : public test::MainWindowInFolderTest {
 protected:
  MainWindowPanelTest() : MainWindowInFolderTest(L"main-window-panel") {}

  void StartWith(const std::string& settings) {
    WriteDefaults();
    WriteBytes(settingsFile_, settings);
    Start();
  }

  const Settings& CurrentSettings() { return window_->Logic().CurrentSettings(); }

  bool PositionShown(PanelPosition position) const {
    const HMENU menu = ::GetSubMenu(::GetSubMenu(::GetSubMenu(::GetMenu(window_->Handle()), kOptionsMenu),
                                                 kMiniModeOptionsMenu),
                                    kPositionMenu);
    for (int i = 0; i < kPanelPositionCount; ++i) {
      const bool checked = (::GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) != 0;
      const bool selected =
          ::SendMessageW(ControlHandle(kPositionRadios[i]), BM_GETCHECK, 0, 0) == BST_CHECKED;
      const bool wanted = PanelPosition(i) == position;
      if (checked != wanted || selected != wanted) return false;
    }
    return true;
  }
};

// The captions name each used action's combination at every moment: after a start, an
// edited binding and a language applied.
TEST_F(MainWindowPanelTest, TheCaptionsFollowTheUsedListEveryChangeOfTheBindingsAndTheLanguage) {
  WriteBytes(folder_ / L"Lng" / L"Deutsch.lng", "MiniMode.Play/Pause=Spielen\r\n");
  StartWith(SettingsFile({}, {Action::Stop, Action::PlayPause, Action::Next}));
  EXPECT_EQ(CaptionsOf(panel_.Handle()), (std::vector<std::wstring>{L"Stop: F9", L"Play: F8", L"Next: F11"}));

  Type(Action::PlayPause, MAKEWORD('P', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
  const std::wstring edited = Combination(kCtrlBit | kShiftBit | 'P');
  EXPECT_EQ(CaptionsOf(panel_.Handle()), (std::vector<std::wstring>{L"Stop: F9", L"Play: " + edited, L"Next: F11"}));

  ChooseLanguage(L"Deutsch");
  EXPECT_EQ(CaptionsOf(panel_.Handle()),
            (std::vector<std::wstring>{L"Stop: F9", L"Spielen: " + edited, L"Next: F11"}));
}

// "Ok" builds the panel anew: more lines, a taller panel and an outline that holds them.
TEST_F(MainWindowPanelTest, ACommitShowsTheNewListWithAnOutlineOfItsHeight) {
  StartWith(SettingsFile({}, {Action::Stop, Action::Next}));
  Click(Control::AddAllButton);
  EXPECT_EQ(CaptionsOf(panel_.Handle()).size(), 2u) << "the lists reach the panel at the commit";
  Click(Control::MiniModeOkButton);

  const std::vector<std::wstring> captions = CaptionsOf(panel_.Handle());
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions[0], L"Stop: F9");
  EXPECT_EQ(captions[1], L"Next: F11");
  const int height = ScaleToDpi(172, panel_.Dpi());
  EXPECT_EQ(panel_.Bounds().Height(), height);
  const UniqueRegion outline(::CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(::GetWindowRgn(panel_.Handle(), outline.get()), ERROR);
  RECT box;
  ::GetRgnBox(outline.get(), &box);
  EXPECT_EQ(box.bottom, height);
}

TEST_F(MainWindowPanelTest, APositionMenuItemMovesThePanelAtOnceAndCenterLeavesIt) {
  StartWith(SettingsFile({{settings_key::kMiniModePosition, "Center"},
                          {settings_key::kMiniModeLeft, "300"},
                          {settings_key::kMiniModeTop, "200"}},
                         {Action::Stop, Action::Next}));
  const ScreenRect work = MonitorArea(panel_.Handle());
  const ScreenSize size = panel_.Bounds().Size();
  const ScreenPoint corners[] = {{work.left, work.top},
                                 {work.left, work.bottom - size.height},
                                 {work.right - size.width, work.top},
                                 {work.right - size.width, work.bottom - size.height}};
  // Center comes last: it leaves the panel in the last corner.
  for (int i = 0; i < kPanelPositionCount; ++i) {
    const auto position = PanelPosition(i);
    SCOPED_TRACE(std::string(KeywordOf(position)));
    ChooseMenuItem({kOptionsMenu, kMiniModeOptionsMenu, kPositionMenu, i});
    const ScreenPoint expected = position == PanelPosition::Center ? corners[3] : corners[i];
    EXPECT_EQ(panel_.Bounds(), RectAt(expected, size));
    EXPECT_EQ(CurrentSettings().MiniModePosition, KeywordOf(position));
    EXPECT_TRUE(PositionShown(position));
  }
}

struct StoredPlace {
  const char* name;
  const char* position;
  const char* left;
  const char* top;
  bool corner;
  ScreenPoint expected;  // from the work area's top left corner, when no corner is taken
};

class StoredPlaceTest : public MainWindowPanelTest, public ::testing::WithParamInterface<StoredPlace> {};

// What the stored place and position do at start-up: a corner is taken on the monitor
// of the stored place; a place off every monitor comes into view.
TEST_P(StoredPlaceTest, TheStoredPlaceIsTakenAtStartAndBroughtIntoViewWhenNoMonitorShowsIt) {
  const StoredPlace& c = GetParam();
  StartWith(SettingsFile({{settings_key::kMiniModePosition, c.position},
                          {settings_key::kMiniModeLeft, c.left},
                          {settings_key::kMiniModeTop, c.top}},
                         {Action::Stop}));
  const ScreenRect work = MonitorArea(panel_.Handle());
  const ScreenSize size = panel_.Bounds().Size();
  const ScreenPoint expected = c.corner ? ScreenPoint{work.right - size.width, work.bottom - size.height}
                                        : ScreenPoint{work.left + c.expected.x, work.top + c.expected.y};
  EXPECT_EQ(panel_.Bounds(), RectAt(expected, size));
}

INSTANTIATE_TEST_SUITE_P(
    Start, StoredPlaceTest,
    ::testing::Values(StoredPlace{"KeptExactly", "Center", "300", "200", false, {300, 200}},
                      StoredPlace{"OffEveryMonitor", "Center", "-5000", "-5000", false, {0, 0}},
                      StoredPlace{"OffEveryMonitorWithAnUnknownWord", "Elsewhere", "-5000", "-5000", false, {0, 0}},
                      StoredPlace{"ACornerOnThatMonitor", "RightButton", "300", "200", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredColours {
  const char* name;
  const char* text;
  const char* background;
  COLORREF textColour;
  COLORREF backgroundColour;
};

class StoredColoursTest : public MainWindowPanelTest, public ::testing::WithParamInterface<StoredColours> {};

TEST_P(StoredColoursTest, TheColoursOfTheSettingsReachThePanel) {
  const StoredColours& c = GetParam();
  StartWith(SettingsFile({{settings_key::kMiniModeTextColor, c.text}, {settings_key::kMiniModeColor, c.background}},
                         {Action::Stop}));
  EXPECT_EQ(panel_.TextColour(), c.textColour);
  EXPECT_EQ(panel_.BackgroundColour(), c.backgroundColour);
}

INSTANTIATE_TEST_SUITE_P(
    Start, StoredColoursTest,
    ::testing::Values(StoredColours{"NameAndNumber", "clRed", "$00FF8000", RGB(255, 0, 0), RGB(0, 0x80, 0xFF)},
                      StoredColours{"SystemColours", "clInfoText", "clBtnFace", ::GetSysColor(COLOR_INFOTEXT),
                                    ::GetSysColor(COLOR_BTNFACE)},
                      StoredColours{"NoColourGivesAFirstStarts", "not a colour", "clBlack", RGB(0, 255, 0),
                                    RGB(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the thread runs the system's move loop.
bool InMoveLoop(DWORD thread) {
  GUITHREADINFO info{sizeof info};
  return ::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) != 0;
}

// The panel dragged by real mouse input: pressed at a point of it, the pointer moved so
// that the panel's top left corner would come to `to`, and let go. The hand is a timer
// of this thread, which ticks on inside the system's move loop.
// Answers whether the move loop ended with the button's release.
bool DragPanel(const MiniModePanel& panel, ScreenPoint to) {
  const ScreenRect from = panel.Bounds();
  // On the first caption, which leaves presses to the panel.
  const POINT grab{from.left + ScaleToDpi(40, panel.Dpi()), from.top + ScaleToDpi(12, panel.Dpi())};
  const DWORD thread = ::GetCurrentThreadId();
  enum class Step { Press, Move, Release, Done } step = Step::Press;
  int waited = 0;
  bool released = true;
  WindowTimer hand(50, [&](WindowTimer&) {
    switch (step) {
      case Step::Press:
        test_support::PressButtonAt(grab, MouseButton::Left);
        step = Step::Move;
        break;
      case Step::Move:
        if (!InMoveLoop(thread)) break;
        test_support::MovePointerTo({grab.x + to.x - from.left, grab.y + to.y - from.top});
        step = Step::Release;
        break;
      case Step::Release:
        // The panel follows the pointer, unless it is at its place already.
        if (panel.Bounds() == from && ++waited < 20) break;
        test_support::ReleaseButton(MouseButton::Left);
        step = Step::Done;
        waited = 0;
        break;
      case Step::Done:
        // A loop the release did not end is ended with Escape rather than left to hang.
        if (InMoveLoop(thread) && ++waited == 40) {
          released = false;
          ::PostMessageW(panel.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
        }
        break;
    }
  });
  hand.SetEnabled(true);
  const bool ended = PumpUntil([&] { return step == Step::Done && !InMoveLoop(thread); }, 20000);
  hand.SetEnabled(false);
  PumpFor(100);
  return ended && released;
}

// The panel snaps to the edges of its screen while it moves; where it ends is stored,
// with the corner it stands in, which the radio button and the Position menu show.
TEST_F(MainWindowPanelTest, ADragByTheMouseSnapsAndLeavesItsPlaceAndCornerInTheSettings) {
  StartWith(SettingsFile({{settings_key::kMiniModePosition, "Center"},
                          {settings_key::kMiniModeLeft, "300"},
                          {settings_key::kMiniModeTop, "200"}},
                         {Action::Stop, Action::Next}));
  panel_.Show();
  // Wine hands the mouse to the move loop's captured window only while its thread has
  // the foreground, which the panel, never activated, does not take; otherwise a pointer
  // that leaves the panel in one jump belongs to the window under it.
  window_->Show();
  ::SetForegroundWindow(window_->Handle());
  PumpFor(200);
  const ScreenRect screen = MonitorArea(panel_.Handle(), false);
  const ScreenRect work = MonitorArea(panel_.Handle());
  ASSERT_EQ(screen, work) << "the test's display has no taskbar";
  const ScreenSize size = panel_.Bounds().Size();
  const struct {
    const char* name;
    ScreenPoint dropped;
    ScreenPoint snapped;
    PanelPosition position;
  } cases[] = {
      {"near the top left corner", {screen.left + 4, screen.top + 6}, {screen.left, screen.top}, PanelPosition::LeftTop},
      {"near the bottom right corner",
       {screen.right - size.width - 7, screen.bottom - size.height - 3},
       {screen.right - size.width, screen.bottom - size.height},
       PanelPosition::RightBottom},
      {"away from the edges", {screen.left + 250, screen.top + 180}, {screen.left + 250, screen.top + 180},
       PanelPosition::Center},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DragPanel(panel_, c.dropped)) << "the move did not end with the release";
    const ScreenRect now = panel_.Bounds();
    if (c.position == PanelPosition::Center) {
      // Where the pointer lands may round by a pixel.
      EXPECT_NEAR(now.left, c.snapped.x, 2);
      EXPECT_NEAR(now.top, c.snapped.y, 2);
    } else {
      EXPECT_EQ(now, RectAt(c.snapped, size));
    }
    EXPECT_EQ(CurrentSettings().MiniModeLeft, std::to_string(now.left));
    EXPECT_EQ(CurrentSettings().MiniModeTop, std::to_string(now.top));
    EXPECT_EQ(CurrentSettings().MiniModePosition, KeywordOf(c.position));
    EXPECT_TRUE(PositionShown(c.position));
  }
}

}  // namespace
}  // namespace zelvar
