// The MiniMode panel's window under Wine: its captions as child windows, its outline
// read back from the window system at every height and DPI, its places on the monitor,
// its colours as painted, and what the right mouse button does.
#include "minimode/minimode_panel_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/unique_handle.h"
#include "screen_rect_print.h"
#include "support/desktop_input_win.h"
#include "support/message_pump_win.h"
#include "widgets/dpi_scale.h"
#include "widgets/gdi_scope_win.h"

namespace zelvar {
namespace {

using test_support::MouseButton;
using test_support::PumpFor;
using test_support::PumpUntil;

std::vector<std::wstring> Lines(int count) {
  std::vector<std::wstring> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(L"Line " + std::to_wstring(i) + L": F" + std::to_wstring(i));
  return lines;
}

struct Child {
  RECT place;  // in the panel's client area
  std::wstring text;
  HWND window;
};

// The panel's child windows as another program finds them, from the top down.
std::vector<Child> ChildrenOf(HWND panel) {
  std::vector<Child> children;
  ::EnumChildWindows(
      panel,
      [](HWND child, LPARAM found) {
        Child c{{}, std::wstring(256, L'\0'), child};
        c.text.resize(static_cast<std::size_t>(::GetWindowTextW(child, c.text.data(), 256)));
        ::GetWindowRect(child, &c.place);
        ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&c.place), 2);
        reinterpret_cast<std::vector<Child>*>(found)->push_back(c);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  std::ranges::sort(children, {}, [](const Child& c) { return c.place.top; });
  return children;
}

// The window's outline as the window system holds it; none when the window has none.
UniqueRegion OutlineOf(HWND window) {
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  if (::GetWindowRgn(window, region.get()) == ERROR) return {};
  return region;
}

ScreenRect BoxOf(const UniqueRegion& region) {
  RECT box{};
  ::GetRgnBox(region.get(), &box);
  return {box.left, box.top, box.right, box.bottom};
}

ScreenRect WorkAreaOf(HWND window) {
  MONITORINFO info{sizeof info};
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

class MiniModePanelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(panel.CreateWindowAndShell()); }

  // The size, the rounded outline with its bottom row, and the captions' lines and
  // texts of a panel of `lines` at `dpi`.
  void ExpectLaidOut(const std::vector<std::wstring>& lines, unsigned dpi) const {
    const int count = static_cast<int>(lines.size());
    const ScreenSize size{ScaleToDpi(160, dpi), ScaleToDpi(16 + 12 * count, dpi)};
    EXPECT_EQ(panel.Bounds().Size(), size);

    const UniqueRegion outline = OutlineOf(panel.Handle());
    ASSERT_TRUE(outline) << "the panel has an outline";
    EXPECT_EQ(BoxOf(outline), (ScreenRect{0, 0, size.width, size.height}));
    EXPECT_TRUE(::PtInRegion(outline.get(), size.width / 2, size.height - 1)) << "the bottom row is kept";
    EXPECT_FALSE(::PtInRegion(outline.get(), size.width / 2, size.height));
    // Outside a corner scaled with the DPI, inside one that was not. A panel lower than
    // its corners' ellipse has flatter corners, whose cut-off reaches less far.
    const int nearCorner = ScaleToDpi(count >= 2 ? 6 : 2, dpi);
    for (const POINT corner : {POINT{nearCorner, nearCorner}, POINT{size.width - 1 - nearCorner, nearCorner},
                               POINT{nearCorner, size.height - 1 - nearCorner},
                               POINT{size.width - 1 - nearCorner, size.height - 1 - nearCorner}}) {
      EXPECT_FALSE(::PtInRegion(outline.get(), corner.x, corner.y)) << corner.x << ", " << corner.y;
    }

    const std::vector<Child> children = ChildrenOf(panel.Handle());
    ASSERT_EQ(children.size(), lines.size());
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(children[i].text, lines[i]);
      EXPECT_EQ(children[i].place.left, ScaleToDpi(24, dpi));
      EXPECT_EQ(children[i].place.top, ScaleToDpi(8 + 12 * i, dpi));
      const auto font = reinterpret_cast<HFONT>(::SendMessageW(children[i].window, WM_GETFONT, 0, 0));
      LOGFONTW look{};
      ASSERT_TRUE(::GetObjectW(font, sizeof look, &look));
      EXPECT_EQ(look.lfHeight, ScaleToDpi(12, dpi)) << "a line of the font fits the pitch";
    }
  }

  MiniModePanel panel;
};

TEST_F(MiniModePanelTest, IsABorderlessTopmostPanelThatNeverTakesTheFocus) {
  EXPECT_EQ(Application::Instance().MainForm(), &panel) << "made first, so the application's main form";
  EXPECT_FALSE(panel.Visible());

  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(panel.Handle(), GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(panel.Handle(), GWL_EXSTYLE));
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_EQ(::SendMessageW(panel.Handle(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

// Showing the panel hides the taskbar button, which its handler does.
TEST_F(MiniModePanelTest, TellsWhenItIsShown) {
  int shown = 0;
  panel.OnShow = [&shown](Component&) { ++shown; };
  panel.Show();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(panel.Visible());
  EXPECT_NE(::GetForegroundWindow(), panel.Handle());
}

// The outline is built anew for every height, so no caption is cut off and no corner
// comes out square.
TEST_F(MiniModePanelTest, TheOutlineAndTheCaptionsFollowEveryNumberOfLines) {
  ExpectLaidOut({}, panel.Dpi());
  for (const int count : {2, 13, 2, 0}) {
    SCOPED_TRACE(count);
    panel.ShowCaptions(Lines(count));
    ExpectLaidOut(Lines(count), panel.Dpi());
  }
}

// Wine never sends WM_DPICHANGED, so the test sends it, as Windows does when the panel
// comes onto a monitor of another DPI.
TEST_F(MiniModePanelTest, ADpiChangeScalesTheSizeTheOutlineAndTheCaptions) {
  panel.ShowCaptions(Lines(2));
  for (const unsigned dpi : {192u, 144u, 96u}) {
    SCOPED_TRACE(dpi);
    const ScreenSize size{ScaleToDpi(160, dpi), ScaleToDpi(40, dpi)};
    RECT suggested{120, 70, 120 + size.width, 70 + size.height};
    ::SendMessageW(panel.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(panel.Dpi(), dpi);
    EXPECT_EQ(panel.Bounds(), RectAt({120, 70}, size));
    ExpectLaidOut(Lines(2), dpi);
  }
}

TEST_F(MiniModePanelTest, ACornerIsTakenOnTheWorkAreaOfThePanelsMonitor) {
  panel.ShowCaptions(Lines(3));
  const ScreenRect work = WorkAreaOf(panel.Handle());
  const ScreenSize size = panel.Bounds().Size();
  const ScreenPoint start{work.left + 200, work.top + 150};
  const struct {
    const char* keyword;
    ScreenPoint topLeft;
  } cases[] = {
      {"LeftTop", {work.left, work.top}},
      {"LeftButton", {work.left, work.bottom - size.height}},
      {"RightTop", {work.right - size.width, work.top}},
      {"RightButton", {work.right - size.width, work.bottom - size.height}},
      {"Center", start},
      {"rightbutton", start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    panel.MoveTo(start);
    panel.PlaceAt(c.keyword);
    EXPECT_EQ(panel.Bounds(), RectAt(c.topLeft, size));
  }
}

// A place no monitor shows any more (a monitor removed since it was stored) comes into
// the nearest work area; a place on it is kept exactly.
TEST_F(MiniModePanelTest, APlaceOffEveryMonitorIsBroughtIntoView) {
  const ScreenRect work = WorkAreaOf(panel.Handle());
  const ScreenSize size = panel.Bounds().Size();
  const struct {
    ScreenPoint stored;
    ScreenPoint shown;
  } cases[] = {
      {{work.left + 300, work.top + 200}, {work.left + 300, work.top + 200}},
      {{-5000, -5000}, {work.left, work.top}},
      {{work.right + 4000, work.top + 100}, {work.right - size.width, work.top + 100}},
      {{work.left + 10, work.bottom + 900}, {work.left + 10, work.bottom - size.height}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored);
    panel.MoveTo(c.stored);
    EXPECT_EQ(panel.Bounds(), RectAt(c.shown, size));
  }
}

TEST_F(MiniModePanelTest, TheBackgroundIsPaintedInItsColour) {
  panel.ShowCaptions(Lines(1));
  const ScreenSize size = panel.Bounds().Size();
  for (const COLORREF background : {RGB(0, 0, 0), RGB(0, 128, 255), ::GetSysColor(COLOR_BTNFACE)}) {
    panel.SetColours(RGB(255, 0, 0), background);
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bitmap);
    SelectedObject selected(dc.get(), bitmap.get());
    ::SendMessageW(panel.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    // Left of the captions, clear of the rounded corners. Only the panel's own fill is
    // printed: the captions are child windows, which PRF_CLIENT leaves out, so no text,
    // font or smoothing can reach the pixel, and a 32-bit bitmap keeps the colour exact.
    EXPECT_EQ(::GetPixel(dc.get(), ScaleToDpi(6, panel.Dpi()), size.height / 2), background);
  }
}

// The right button never starts a drag: the menu opens at its release, and the panel
// stays where it is while the pointer moves on.
TEST_F(MiniModePanelTest, ARightPressOpensTheMenuAndLeavesThePanelWhereItIs) {
  PopupMenu menu(nullptr, "menu");
  menu.Add(L"An item");
  panel.SetPopupMenu(&menu);
  panel.ShowCaptions(Lines(2));
  panel.MoveTo({200, 150});
  panel.Show();
  PumpFor(200);
  const ScreenRect before = panel.Bounds();

  std::atomic<bool> menuOpened = false;
  std::atomic<bool> done = false;
  std::thread user([&] {
    test_support::ClickAt({before.left + 40, before.top + 10}, MouseButton::Right);
    HWND open = nullptr;
    test_support::WaitUntil([&] {
      open = ::FindWindowW(L"#32768", nullptr);
      return open && ::IsWindowVisible(open);
    });
    menuOpened = open != nullptr;
    // A panel glued to the pointer would follow it now.
    test_support::MovePointerTo({before.left + 300, before.top + 250});
    ::Sleep(300);
    if (open) ::PostMessageW(open, WM_KEYDOWN, VK_ESCAPE, 0);
    done = true;
  });
  PumpUntil([&] { return done.load(); }, 15000);
  user.join();
  PumpFor(300);

  EXPECT_TRUE(menuOpened);
  EXPECT_EQ(menu.PopupComponent(), &panel);
  EXPECT_EQ(panel.Bounds(), before);
}

}  // namespace
}  // namespace zelvar
