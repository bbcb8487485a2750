// The main window's face at several DPIs, in process under Wine: every caption and every
// hotkey entry holds its whole text in the font it shows in, and no two controls of the
// face overlap. Texts are measured on this machine, so no pixel count is assumed.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main_window_fixture_win.h"
#include "platform/window_dc.h"
#include "widgets/gdi_scope_win.h"
#include "widgets/hotkey_control_text_win.h"

namespace zelvar {
namespace {

using main_window_layout::ActionCaption;
using main_window_layout::Control;

SIZE ExtentInOwnFont(HWND control, const std::wstring& text) {
  const WindowDc dc(control);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
  SelectedObject selected(dc.get(), font);
  SIZE extent{};
  ::GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent;
}

int ClientWidth(HWND control) {
  RECT client;
  ::GetClientRect(control, &client);
  return client.right;
}

RECT RectInParent(HWND control) {
  RECT rect;
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class MainWindowTextFitTest : public test::MainWindowInFolderTest, public ::testing::WithParamInterface<UINT> {
 protected:
  MainWindowTextFitTest() : MainWindowInFolderTest(L"main-window-text-fit") {}

  void StartAtDpi(UINT dpi) {
    WriteDefaults();
    Start();
    RECT frame;
    ::GetWindowRect(window_->Handle(), &frame);
    ::SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    ASSERT_EQ(window_->Dpi(), dpi);
  }

  std::vector<ControlPlan> FacePlans() const {
    std::vector<ControlPlan> face;
    for (const ControlPlan& plan : main_window_layout::Controls()) {
      if (plan.host == main_window_layout::kFace) face.push_back(plan);
    }
    return face;
  }

  void ExpectEveryTextFits() const {
    for (const ControlPlan& plan : FacePlans()) {
      const HWND control = ControlHandle(Control(plan.key));
      if (plan.kind == ControlKind::Hotkey) {
        const std::wstring text = HotkeyControlText(control);
        EXPECT_LE(ExtentInOwnFont(control, text).cx, ClientWidth(control)) << "entry " << plan.key;
      } else if (plan.kind == ControlKind::Label || plan.kind == ControlKind::TitleLabel) {
        const std::wstring text = test::TextOfWindow(control);
        EXPECT_LE(ExtentInOwnFont(control, text).cx, ClientWidth(control)) << "label " << plan.key;
      }
    }
  }

  void ExpectNoOverlapsInsideTheClient() const {
    const std::vector<ControlPlan> face = FacePlans();
    RECT client;
    ::GetClientRect(window_->Handle(), &client);
    for (std::size_t i = 0; i < face.size(); ++i) {
      const RECT a = RectInParent(ControlHandle(Control(face[i].key)));
      EXPECT_LE(a.right, client.right) << "control " << face[i].key;
      for (std::size_t j = i + 1; j < face.size(); ++j) {
        const RECT b = RectInParent(ControlHandle(Control(face[j].key)));
        RECT common;
        EXPECT_FALSE(::IntersectRect(&common, &a, &b)) << "controls " << face[i].key << " and " << face[j].key;
      }
    }
  }
};

TEST_P(MainWindowTextFitTest, EveryCaptionAndEntryHoldsItsTextAndNoControlsOverlap) {
  StartAtDpi(GetParam());
  ExpectEveryTextFits();
  ExpectNoOverlapsInsideTheClient();
}

// The longest combination an entry can show, typed into entries of every column.
TEST_P(MainWindowTextFitTest, AnEntryGrowsForTheCombinationTypedIntoIt) {
  StartAtDpi(GetParam());
  const WORD longest = MAKEWORD(VK_F10, HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT);
  for (Action action : {Action::PlayPause, Action::Previous, Action::SkipBack5Sec, Action::VolumeUp}) {
    Type(action, longest);
  }
  ExpectEveryTextFits();
  ExpectNoOverlapsInsideTheClient();
}

// A caption that changes, as with another language, keeps its neighbours clear.
TEST_P(MainWindowTextFitTest, ALongerCaptionMovesItsNeighboursAside) {
  StartAtDpi(GetParam());
  window_->Controls().SetCaption(ActionCaption(Action::PlayPause), L"Play or pause the current track");
  window_->Refit();
  ExpectEveryTextFits();
  ExpectNoOverlapsInsideTheClient();
}

// The About window's captions and links hold their texts. (Its table lets the flush-right
// link share rows with the links at its left, so overlaps are not checked there.)
TEST_P(MainWindowTextFitTest, TheAboutWindowsCaptionsHoldTheirTexts) {
  StartAtDpi(GetParam());
  RECT frame;
  ::GetWindowRect(about_.Handle(), &frame);
  ::SendMessageW(about_.Handle(), WM_DPICHANGED, MAKEWPARAM(GetParam(), GetParam()), reinterpret_cast<LPARAM>(&frame));
  std::vector<HWND> children;
  ::EnumChildWindows(
      about_.Handle(),
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  ASSERT_FALSE(children.empty());
  for (std::size_t i = 0; i < children.size(); ++i) {
    wchar_t className[64] = {};
    ::GetClassNameW(children[i], className, 64);
    if (std::wstring(className).find(L"Label") != std::wstring::npos) {
      const std::wstring text = test::TextOfWindow(children[i]);
      EXPECT_LE(ExtentInOwnFont(children[i], text).cx, ClientWidth(children[i])) << "label " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpis, MainWindowTextFitTest, ::testing::Values(96u, 144u, 192u));

}  // namespace
}  // namespace zelvar
