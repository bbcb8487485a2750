#include "widgets/control_set_win.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "widgets/check_item_win.h"
#include "widgets/group_frame_win.h"
#include "widgets/hotkey_control_text_win.h"
#include "widgets/label_win.h"
#include "widgets/picture_box_win.h"
#include "widgets/text_fit_layout.h"
#include "widgets/ui_font_win.h"

namespace zelvar {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr int kUpDownWidth = 17;  // pixels at 96 DPI
// Room in a hotkey entry beside its text for the caret and the text's inset, at 96 DPI.
constexpr int kHotkeyTextRoom = 6;

struct StandardClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle = 0;
};

// The kinds that are the system's own controls. Every control but the later radio
// buttons of a run starts a group, so the arrow keys move only among the radio buttons.
StandardClass StandardClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return {WC_BUTTONW, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON};
    case ControlKind::DefaultButton:
      return {WC_BUTTONW, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON};
    case ControlKind::RadioButton:
      return {WC_BUTTONW, BS_AUTORADIOBUTTON};
    case ControlKind::ListBox:
      return {WC_LISTBOXW, WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE};
    case ControlKind::DropDownList:
      return {WC_COMBOBOXW, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST};
    case ControlKind::NumberEdit:
      return {WC_EDITW, WS_TABSTOP | WS_GROUP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Hotkey:
      return {HOTKEY_CLASSW, WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE};
    default:
      return {nullptr, 0};
  }
}

std::unique_ptr<Widget> OwnWidgetOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::TitleLabel:
      return std::make_unique<Label>();
    case ControlKind::LinkLabel:
    case ControlKind::LinkLabelRight:
      return std::make_unique<LinkLabel>();
    case ControlKind::Picture:
      return std::make_unique<PictureBox>();
    case ControlKind::Swatch:
      return std::make_unique<ColourSwatch>();
    case ControlKind::CheckItem:
      return std::make_unique<CheckItemControl>();
    case ControlKind::GroupBox:
      return std::make_unique<GroupFrame>();
    default:
      return nullptr;
  }
}

DWORD OwnWidgetStyle(ControlKind kind) {
  switch (kind) {
    case ControlKind::LinkLabel:
    case ControlKind::LinkLabelRight:
    case ControlKind::CheckItem:
      return WS_TABSTOP | WS_GROUP;
    default:
      return 0;
  }
}

bool FitsText(ControlKind kind, Label::Anchor& anchor) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::TitleLabel:
    case ControlKind::LinkLabel:
      anchor = Label::Anchor::Left;
      return true;
    case ControlKind::LabelRight:
    case ControlKind::LinkLabelRight:
      anchor = Label::Anchor::Right;
      return true;
    default:
      return false;
  }
}

// Whether the control's rectangle in its parent is `at` already. Moving a window to
// where it is still costs the window system's work (under Wine a round trip to its
// server and the messages of a move).
bool Occupies(HWND control, const PixelRect& at) {
  RECT now;
  ::GetWindowRect(control, &now);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&now), 2);
  return now.left == at.x && now.top == at.y && now.right - now.left == at.width && now.bottom - now.top == at.height;
}

// A control that is not on screen is painted whole when it is shown: only one that is
// shown is asked to paint again.
void Repaint(HWND control) {
  if (::IsWindowVisible(control)) ::InvalidateRect(control, nullptr, TRUE);
}

}  // namespace

UiFonts::UiFonts(UINT dpi)
    : normal(CreateUiFont(dpi)),
      bold(CreateUiFont(dpi, {.weight = FW_BOLD})),
      title(CreateUiFont(dpi, {.designHeight = 19, .weight = FW_BOLD})),
      link(CreateUiFont(dpi, {.underline = true})) {}

HFONT UiFonts::For(ControlKind kind) const {
  switch (kind) {
    case ControlKind::TitleLabel:
      return title.get();
    case ControlKind::LinkLabel:
    case ControlKind::LinkLabelRight:
      return link.get();
    default:
      return normal.get();
  }
}

ControlSet::~ControlSet() {
  // Zelvar's own controls go with their objects; the system's go with their hosts.
  for (Placed& control : controls_) control.widget.reset();
}

bool ControlSet::Make(Placed& control, HWND host, const PixelRect& at) {
  const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id));
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const std::wstring caption(control.plan.caption);
  if (std::unique_ptr<zelvar::Widget> own = OwnWidgetOf(control.plan.kind)) {
    if (!own->CreateIn(host, control.id, at, OwnWidgetStyle(control.plan.kind))) return false;
    ::SetWindowTextW(own->Handle(), caption.c_str());
    control.handle = own->Handle();
    control.widget = std::move(own);
    return true;
  }
  const StandardClass standard = StandardClassOf(control.plan.kind);
  control.handle = ::CreateWindowExW(standard.exStyle, standard.name, caption.c_str(), kChild | standard.style, at.x,
                                     at.y, at.width, at.height, host, id, instance, nullptr);
  if (!control.handle) return false;
  if (control.plan.kind == ControlKind::NumberEdit) {
    control.upDown = ::CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                       kChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                                       0, 0, 0, 0, host, nullptr, instance, nullptr);
    if (!control.upDown) return false;
  }
  return true;
}

bool ControlSet::Create(std::span<const ControlPlan> plans, std::span<const HWND> hosts, int firstId) {
  int id = firstId;
  bool previousWasRadio = false;
  for (const ControlPlan& plan : plans) {
    if (plan.host < 0 || static_cast<std::size_t>(plan.host) >= hosts.size()) return false;
    Placed& control = controls_.emplace_back(Placed{.plan = plan, .id = id++});
    // Made where the table puts it at its host's DPI, so that placing it there moves
    // nothing unless its text needs more room.
    const HWND host = hosts[static_cast<std::size_t>(plan.host)];
    if (!Make(control, host, ScaleToDpi(plan.at, ::GetDpiForWindow(host)))) return false;
    const bool radio = plan.kind == ControlKind::RadioButton;
    if (radio && !previousWasRadio) {
      ::SetWindowLongPtrW(control.handle, GWL_STYLE,
                          ::GetWindowLongPtrW(control.handle, GWL_STYLE) | WS_GROUP | WS_TABSTOP);
    }
    previousWasRadio = radio;
  }
  // New controls go under the earlier ones: only now can the frames go under all they frame.
  for (const Placed& control : controls_) {
    if (control.plan.kind == ControlKind::GroupBox) {
      ::SetWindowPos(control.handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  return true;
}

int ControlSet::NeededWidth(const Placed& control, UINT dpi) {
  Label::Anchor anchor{};
  if (FitsText(control.plan.kind, anchor)) {
    // A label anchored at its right grows leftwards, into room the table leaves it.
    return anchor == Label::Anchor::Left ? dynamic_cast<const Label&>(*control.widget).FittingWidth() : 0;
  }
  if (control.plan.kind == ControlKind::Hotkey) {
    return HotkeyControlTextWidth(control.handle) + 2 * ::GetSystemMetricsForDpi(SM_CXEDGE, dpi) +
           ScaleToDpi(kHotkeyTextRoom, dpi);
  }
  return 0;
}

void ControlSet::PlaceOne(Placed& control, const PixelRect& at, UINT dpi) {
  if (!Occupies(control.handle, at)) {
    ::SetWindowPos(control.handle, nullptr, at.x, at.y, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Label::Anchor anchor{};
  if (FitsText(control.plan.kind, anchor)) dynamic_cast<Label&>(*control.widget).FitToText(anchor);
  if (control.upDown) {
    // As wide as a scroll bar at this DPI; the buddy makes room for it at its right.
    ::SetWindowPos(control.upDown, nullptr, 0, 0, ScaleToDpi(kUpDownWidth, dpi), at.height,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    ::SendMessageW(control.upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(control.handle), 0);
  }
  Repaint(control.handle);
}

int ControlSet::Place(UINT dpi, const UiFonts& fonts) {
  // The fonts first: the texts are measured in the fonts they show in.
  int lastHost = 0;
  for (Placed& control : controls_) {
    ::SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.For(control.plan.kind)), FALSE);
    lastHost = std::max(lastHost, control.plan.host);
  }
  int extraWidth = 0;
  for (int host = 0; host <= lastHost; ++host) {
    std::vector<Placed*> members;
    std::vector<TextFitBox> boxes;
    for (Placed& control : controls_) {
      if (control.plan.host != host) continue;
      members.push_back(&control);
      boxes.push_back({control.plan.at, NeededWidth(control, dpi)});
    }
    const TextFitLayout layout = LayOutToFit(boxes, dpi);
    for (std::size_t i = 0; i < members.size(); ++i) PlaceOne(*members[i], layout.boxes[i], dpi);
    if (host == 0) extraWidth = layout.extraWidth;
  }
  return extraWidth;
}

void ControlSet::SetCaptionOf(Placed& control, const std::wstring& caption) {
  ::SetWindowTextW(control.handle, caption.c_str());
  Label::Anchor anchor{};
  if (FitsText(control.plan.kind, anchor)) dynamic_cast<Label&>(*control.widget).FitToText(anchor);
  Repaint(control.handle);
}

const ControlSet::Placed& ControlSet::At(const void* keyType, int key) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(), [keyType, key](const Placed& control) {
    return control.plan.keyType == keyType && control.plan.key == key;
  });
  if (found == controls_.end()) throw std::out_of_range("no control " + std::to_string(key) + " in this window");
  return *found;
}

ControlSet::Placed& ControlSet::At(const void* keyType, int key) {
  return const_cast<Placed&>(std::as_const(*this).At(keyType, key));
}

bool ControlSet::Dispatch(WPARAM wParam, LPARAM lParam) const {
  const auto sender = reinterpret_cast<HWND>(lParam);
  for (const Placed& control : controls_) {
    if (control.handle == sender && control.id == LOWORD(wParam)) {
      if (control.onCommand) control.onCommand(HIWORD(wParam));
      return true;
    }
  }
  return false;
}

}  // namespace zelvar
