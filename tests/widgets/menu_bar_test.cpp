/*
 * Checks MenuBar from its command ids to its lifetime. Item ids stay above IDCANCEL, so Dispatch
 * never treats Enter or Escape as a menu choice. An item given a picture is drawn by the bar
 * through HBMMENU_CALLBACK and measured at the host window's DPI, and a bar attached to a window
 * takes itself off that window when destroyed.
 */
#include "widgets/menu_bar_win.h"

#include <gtest/gtest.h>

#include "widget_host.h"
#include "widgets/dpi_scale.h"

namespace zelvar {
namespace {

// A square image of size * size pixels, all of one value, so its content never affects a
// measurement.
Image Opaque(int size) {
  return Image{size, size, std::vector<std::uint32_t>(std::size_t(size) * size, 0xFF1D5EA8)};
}

// Enter and Escape reach a window as IDOK and IDCANCEL, the same way as menu choices.
TEST(MenuBar, ItemIdsKeepClearOfTheDialogKeys) {
  MenuBar bar(nullptr, "menuBar_");
  MenuItem& file = bar.Add(L"File");
  int chosen = 0;
  MenuItem& start = file.Add(L"Start WinAmp", [&chosen](MenuItem&) { ++chosen; });
  EXPECT_GT(file.Id(), static_cast<UINT>(IDCANCEL));
  EXPECT_FALSE(bar.Dispatch(IDOK));
  EXPECT_FALSE(bar.Dispatch(IDCANCEL));
  EXPECT_TRUE(bar.Dispatch(start.Id()));
  EXPECT_EQ(chosen, 1);
}

TEST(MenuBar, DrawsItsItemsPicturesItselfAtTheWindowsDpi) {
  test::WidgetHost host;
  MenuBar bar(nullptr, "menuBar_");
  MenuItem& control = bar.Add(L"Control");
  MenuItem& stop = control.Add(L"Stop");
  MenuItem& next = control.Add(L"Next");
  bar.AttachTo(host.Handle());
  // The picture is shown at 16 x 16 design pixels although made from a 32 x 32 image, so measuring
  // expects ScaleToDpi(16, dpi) and not the source size.
  ScaledPicture glyph(Opaque(32), 16, 16);
  bar.SetItemPicture(stop, glyph);

  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_BITMAP;
  ASSERT_TRUE(::GetMenuItemInfoW(bar.Handle(), stop.Id(), FALSE, &info));
  EXPECT_EQ(info.hbmpItem, HBMMENU_CALLBACK);

  const UINT dpi = ::GetDpiForWindow(host.Handle());
  // Aggregate order is CtlType, CtlID, itemID; the item id picks which menu item is measured.
  MEASUREITEMSTRUCT measure{ODT_MENU, 0, stop.Id()};
  ASSERT_TRUE(bar.MeasurePicture(measure));
  EXPECT_EQ(measure.itemHeight, static_cast<UINT>(ScaleToDpi(16, dpi)));
  EXPECT_GT(measure.itemWidth, measure.itemHeight) << "room between the picture and the caption";

  MEASUREITEMSTRUCT other{ODT_MENU, 0, next.Id()};
  EXPECT_FALSE(bar.MeasurePicture(other)) << "an item without a picture is not the bar's to measure";
  MEASUREITEMSTRUCT button{ODT_BUTTON, 0, stop.Id()};
  EXPECT_FALSE(bar.MeasurePicture(button)) << "nor is a control's owner-drawn item";
}

TEST(MenuBar, LeavesTheWindowWithoutItWhenItGoes) {
  test::WidgetHost host;
  {
    MenuBar bar(nullptr, "menuBar_");
    bar.Add(L"File");
    bar.AttachTo(host.Handle());
    EXPECT_EQ(::GetMenu(host.Handle()), bar.Handle());
  }
  // Once the bar's scope has ended, the window is left with no menu at all.
  EXPECT_EQ(::GetMenu(host.Handle()), nullptr);
}

}  // namespace
}  // namespace zelvar
