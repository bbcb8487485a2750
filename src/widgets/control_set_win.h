#pragma once
// The controls of a window made from one table: each row names a control, its kind,
// the window that holds it, its caption and its place in pixels at 96 DPI. The set
// makes them, numbers them, places them and gives them their fonts for a DPI, finds
// them by name and hands each one's WM_COMMAND notifications to its handler.
#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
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
  SortedListBox,
  DropDownCombo,  // an edit with a list that drops down; the height is that of the open list
  NumberEdit,    // an edit for digits with an up-down control at its right
  HotKey,
};

struct ControlPlan {
  std::string_view name;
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
  void Place(UINT dpi, const UiFonts& fonts);

  // A name not in the table is a fault of the program: std::out_of_range.
  HWND Handle(std::string_view name) const;
  // The up-down control of a NumberEdit.
  HWND UpDown(std::string_view name) const;
  // The control object of one of Zelvar's own kinds (Label, CheckItem, ...).
  template <typename WidgetType>
  WidgetType& Widget(std::string_view name) const {
    return dynamic_cast<WidgetType&>(*controls_[IndexOf(name)].widget);
  }

  void Bind(std::string_view name, CommandHandler handler);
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

  std::size_t IndexOf(std::string_view name) const;
  static bool Make(Placed& control, HWND host);

  std::vector<Placed> controls_;
};

}  // namespace zelvar
