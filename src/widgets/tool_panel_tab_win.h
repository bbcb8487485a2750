#pragma once
// The options side bar's tab strip along the left edge of the window: one upright tab
// per slide-out panel, captioned as its panel, marked while its panel is out. A click
// on a tab, or Space or Enter on the tab the arrow keys picked, reports the tab.
#include <functional>
#include <vector>

#include "platform/unique_handle.h"
#include "widgets/tool_panel_win.h"
#include "widgets/widget_win.h"

namespace zelvar {

class ToolPanelTab final : public Widget {
 public:
  // The panels must outlive the strip; their captions are the tabs' captions.
  explicit ToolPanelTab(std::vector<ToolPanel*> panels)
      : Widget({L"ZelvarToolPanelTab"}), panels_(std::move(panels)) {}

  // Repaints the tabs after a panel slid or changed its caption.
  void Refresh() { ::InvalidateRect(Handle(), nullptr, FALSE); }

  std::function<void(int tab)> OnTabClick;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  void TextChanged() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<RECT> TabRects(HDC dc) const;
  int TabAt(LPARAM point) const;
  void SetHotTab(int tab);

  std::vector<ToolPanel*> panels_;
  UniqueFont upright_;
  int hotTab_ = -1;
  int focusTab_ = 0;
};

}  // namespace zelvar
