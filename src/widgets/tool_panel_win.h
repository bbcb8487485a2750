#pragma once
// A slide-out panel of the options side bar: a page of controls under a caption with a
// gradient and a close button. It slides out from the left edge of its place and back
// in again; closed, it takes no room and no keyboard focus.
//
// The panel is a clipping frame that grows and shrinks, holding the page, which moves
// so that its right edge leads: the page's controls ride along in one piece.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/window.h"
#include "widgets/dpi_scale.h"
#include "widgets/slide_motion.h"

namespace zelvar {

class ToolPanel final : public Window {
 public:
  explicit ToolPanel(std::wstring caption);
  ~ToolPanel() override;

  bool CreateIn(HWND parent);
  // The window that holds the panel's controls, in page coordinates below the caption.
  HWND Page() const;

  const std::wstring& Caption() const noexcept { return caption_; }
  void SetCaption(std::wstring caption);

  // Where the panel stands fully out, and its caption's font (not owned), for a new
  // DPI too; a panel that is out stays out.
  void Place(const PixelRect& open, HFONT captionFont, UINT dpi);

  // Out or on its way out.
  bool IsOut() const noexcept { return opening_; }
  void SlideOut();
  void SlideIn();

  // The user clicked the caption's close button.
  std::function<void(ToolPanel&)> OnCloseClick;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class PanelPage;

  void StartSlide(bool opening);
  void SlideStep();
  void ShowWidth(int width);

  std::wstring caption_;
  std::unique_ptr<PanelPage> page_;
  PixelRect open_;
  SlideMotion motion_;
  int shownWidth_ = 0;
  int startWidth_ = 0;
  bool opening_ = false;
  std::uint64_t slideStart_ = 0;
};

}  // namespace zelvar
