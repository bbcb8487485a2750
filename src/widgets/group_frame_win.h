#pragma once
// A group's frame with its caption, drawn over the parent's background so that its
// inside shows whatever the parent has there. It must lie under the controls it frames.
#include "widgets/widget_win.h"

namespace zelvar {

class GroupFrame final : public Widget {
 public:
  GroupFrame() : Widget({L"ZelvarGroupFrame"}) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace zelvar
