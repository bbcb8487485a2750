#pragma once
// The controls of a window made from one table: each row gives a control's key, its
// kind, the window that holds it, its caption and its place in pixels at 96 DPI. The
// set makes them, numbers them, places them and gives them their fonts for a DPI, finds
// them by key and hands each one's WM_COMMAND notifications to its handler. A window
// keys its controls with an enumeration of its own, so a misspelt control does not
// compile and one window's key cannot reach another window's controls.
#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/unique_handle.h"
#include "platform/window.h"
#include "widgets/dpi_scale.h"

namespace zelvar {

enum class ControlKind {
  Label,      // fits its text, left edge kept
  LabelRight, // fits its text, right edge kept
  TitleLabel,
  LinkLabel,
  LinkLabelRight,
  Picture,
  Swatch,
  CheckItem,
  Button,
  DefaultButton,
  GroupBox,
  RadioButton,
  ListBox,
  DropDownList,  // a choice from a list that drops down, no typed text; the height is that of the open list
  NumberEdit,    // an edit for digits with an up-down control at its right
  Hotkey,
};

template <typename Key>
concept ControlKey = std::is_enum_v<Key>;

namespace control_key {
// One address per key enumeration tells the enumerations apart at run time.
template <typename Key>
inline constexpr char kTypeTag = 0;
}  // namespace control_key

struct ControlPlan {
  template <ControlKey Key>
  constexpr ControlPlan(Key key, ControlKind kind, int host, std::wstring_view caption, DesignRect at)
      : keyType(&control_key::kTypeTag<Key>),
        key(static_cast<int>(key)),
        kind(kind),
        host(host),
        caption(caption),
        at(at) {}

  const void* keyType;
  int key;
  ControlKind kind;
  int host;  // index of the window that holds it among those the set is made in
  std::wstring_view caption;
  DesignRect at;
};

// The fonts of a window's controls at one DPI.
struct UiFonts {
  explicit UiFonts(UINT dpi);
  HFONT For(ControlKind kind) const;

  UniqueFont normal;
  UniqueFont bold;
  UniqueFont title;
  UniqueFont link;
};

class ControlSet {
 public:
  using CommandHandler = std::function<void(WORD notification)>;

  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;
  ~ControlSet();

  // Ids are handed out from `firstId` in table order. Places nothing yet: see Place.
  bool Create(std::span<const ControlPlan> plans, std::span<const HWND> hosts, int firstId);
  // Labels and hotkey entries get the room their texts need in these fonts; what stands
  // right of them moves over. Gives how much wider than its scaled size the first
  // host's face has become, in device pixels.
  int Place(UINT dpi, const UiFonts& fonts);

  // A key not in the table is a fault of the program: std::out_of_range.
  template <ControlKey Key>
  HWND Handle(Key key) const {
    return At(&control_key::kTypeTag<Key>, static_cast<int>(key)).handle;
  }
  // The up-down control of a NumberEdit.
  template <ControlKey Key>
  HWND UpDown(Key key) const {
    return At(&control_key::kTypeTag<Key>, static_cast<int>(key)).upDown;
  }
  // The control object of one of Zelvar's own kinds (Label, CheckItem, ...); asking a
  // system control or a control of another kind for one is a fault of the program:
  // std::logic_error.
  template <typename WidgetType, ControlKey Key>
  WidgetType& Widget(Key key) const {
    auto* widget = dynamic_cast<WidgetType*>(At(&control_key::kTypeTag<Key>, static_cast<int>(key)).widget.get());
    if (!widget) throw std::logic_error("control " + std::to_string(static_cast<int>(key)) + " is not of that kind");
    return *widget;
  }

  // A label fits its new caption as its kind says (a right-anchored one stays flush right).
  template <ControlKey Key>
  void SetCaption(Key key, const std::wstring& caption) {
    SetCaptionOf(At(&control_key::kTypeTag<Key>, static_cast<int>(key)), caption);
  }

  template <ControlKey Key>
  void Bind(Key key, CommandHandler handler) {
    At(&control_key::kTypeTag<Key>, static_cast<int>(key)).onCommand = std::move(handler);
  }
  // A WM_COMMAND from one of the controls; false when it is none of theirs.
  bool Dispatch(WPARAM wParam, LPARAM lParam) const;

 private:
  struct Placed {
    ControlPlan plan;
    int id = 0;
    HWND handle = nullptr;
    std::unique_ptr<Window> widget;  // Zelvar's own kinds
    HWND upDown = nullptr;
    CommandHandler onCommand;
  };

  const Placed& At(const void* keyType, int key) const;
  Placed& At(const void* keyType, int key);
  // Makes the control in its host at `at`.
  static bool Make(Placed& control, HWND host, const PixelRect& at);
  static void SetCaptionOf(Placed& control, const std::wstring& caption);
  static int NeededWidth(const Placed& control, UINT dpi);
  static void PlaceOne(Placed& control, const PixelRect& at, UINT dpi);

  std::vector<Placed> controls_;
};

}  // namespace zelvar
