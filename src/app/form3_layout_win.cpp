/*
 * Assembles Form3's control table from fixed arrays and from the action table. The order is the
 * face's title, then a label and a hotkey entry per action sorted by the entry's place, then the
 * face's buttons, then each options page. Each plan names the control, its kind, the window that
 * holds it (by the host numbers in the header), its English caption and its rectangle in 96-DPI
 * pixels. The grid's places come only from ActionTable, so moving an action on the face means
 * changing its row there.
 */
#include "app/form3_layout_win.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvar::form3_layout {
namespace {

using enum ControlKind;

// Hotkey entries share one size; labels fit their text.
constexpr int kEntryWidth = 73;
constexpr int kEntryHeight = 21;
constexpr int kLabelHeight = 15;

// Indexed by action number minus one, so it must list exactly kActionCount names in action order.
constexpr std::array<std::string_view, kActionCount> kEntryNames{
    "HotKey1", "HotKey2", "HotKey3", "HotKey4", "HotKey5", "HotKey6", "HotKey7",
    "HotKey8", "HotKey9", "HotKey10", "HotKey11", "HotKey12", "HotKey13"};
// By label number; the grid's labels are Label2 to Label14.
constexpr std::array<std::string_view, 15> kLabelNames{
    "", "", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
    "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};

// The "Position" group and its radio buttons, laid out like the panel's places on the
// screen; their places are given within the group.
constexpr DesignRect kPositionGroup{12, 238, 264, 176};
constexpr int kRadioSize = 16;
// Offsets a radio button inside the group. RadioButton5 at (128, 80) lands at (140, 318), the
// group's middle. The right-hand buttons at x 240 end at 256, inside the group's 264-pixel width.
constexpr DesignRect InPositionGroup(int x, int y) {
  return {kPositionGroup.x + x, kPositionGroup.y + y, kRadioSize, kRadioSize};
}

constexpr ControlPlan kFaceTop[] = {
    {"Image2", Picture, kFace, L"", {392, 16, 33, 33}},
    {"Label15", TitleLabel, kFace, L"Zelvar", {432, 24, 0, 23}},
};

constexpr ControlPlan kFaceBottom[] = {
    {"PCheck1", CheckItem, kFace, L"WinAmp started", {32, 320, 160, 17}},
    {"Button14", Button, kFace, L"Save HotKey", {488, 304, 88, 25}},
    {"Button13", Button, kFace, L"Load HotKey", {488, 344, 88, 25}},
    {"Button15", Button, kFace, L"Close", {32, 392, 88, 25}},
    {"Button16", Button, kFace, L"Use", {488, 392, 88, 25}},
};

// Held by kBasicOptions. The Ok and Mégse buttons here share their places with the MiniMode
// page's, so both pages end alike.
constexpr ControlPlan kBasicPage[] = {
    {"PCheck2", CheckItem, kBasicOptions, L"Start when Windows start", {12, 36, 260, 20}},
    {"CheckBox2", CheckItem, kBasicOptions, L"Start WinAmp when start", {12, 60, 260, 20}},
    {"CheckBox5", CheckItem, kBasicOptions, L"Close WinAmp when close", {12, 84, 260, 20}},
    {"CheckBox3", CheckItem, kBasicOptions, L"Stop with FadeOut", {12, 108, 260, 20}},
    {"PCheck3", CheckItem, kBasicOptions, L"Use Start/Close WinAmp", {12, 132, 260, 20}},
    {"PCheck4", CheckItem, kBasicOptions, L"Show BalloonHints!", {12, 156, 260, 20}},
    {"Label16", Label, kBasicOptions, L"Megjelenési idő:", {12, 188, 0, kLabelHeight}},
    {"SpinEdit1", NumberEdit, kBasicOptions, L"10", {12, 206, 64, 22}},
    {"GroupBox4", GroupBox, kBasicOptions, L"Language", {12, 240, 408, 84}},
    {"ComboBox1", DropDownCombo, kBasicOptions, L"Language", {24, 262, 200, 200}},
    {"Label1", Label, kBasicOptions, L"", {24, 294, 0, kLabelHeight}},
    {"Image1", Picture, kBasicOptions, L"", {297, 262, 113, 49}},
    {"Button7", Button, kBasicOptions, L"Ok", {284, 389, 64, 25}},
    {"Button9", Button, kBasicOptions, L"Mégse", {356, 389, 64, 25}},
};

// Held by kMiniModeOptions. "Used" is a plain list box that keeps the order given to it, while
// "Not used" is a sorted one; this matches the two lists ActionLists keeps.
constexpr ControlPlan kMiniModePage[] = {
    {"GroupBox1", GroupBox, kMiniModeOptions, L"Used", {12, 32, 148, 176}},
    {"ListBox1", ListBox, kMiniModeOptions, L"", {22, 52, 128, 146}},
    {"Button1", Button, kMiniModeOptions, L"Add", {168, 40, 96, 24}},
    {"Button3", Button, kMiniModeOptions, L"Add all", {168, 68, 96, 24}},
    {"Button2", Button, kMiniModeOptions, L"Delete", {168, 98, 96, 24}},
    {"Button4", Button, kMiniModeOptions, L"Delete all", {168, 126, 96, 24}},
    {"Button5", Button, kMiniModeOptions, L"Up", {168, 156, 96, 24}},
    {"Button6", Button, kMiniModeOptions, L"Down", {168, 184, 96, 24}},
    {"GroupBox2", GroupBox, kMiniModeOptions, L"Not used", {272, 32, 148, 176}},
    {"ListBox2", SortedListBox, kMiniModeOptions, L"", {282, 52, 128, 146}},
    {"CheckBox4", CheckItem, kMiniModeOptions, L"Show MiniMode when start", {12, 214, 260, 20}},
    {"GroupBox3", GroupBox, kMiniModeOptions, L"Position", kPositionGroup},
    {"RadioButton1", RadioButton, kMiniModeOptions, L"", InPositionGroup(8, 16)},
    {"RadioButton3", RadioButton, kMiniModeOptions, L"", InPositionGroup(240, 16)},
    {"RadioButton5", RadioButton, kMiniModeOptions, L"", InPositionGroup(128, 80)},
    {"RadioButton2", RadioButton, kMiniModeOptions, L"", InPositionGroup(8, 152)},
    {"RadioButton4", RadioButton, kMiniModeOptions, L"", InPositionGroup(240, 152)},
    {"Button11", Button, kMiniModeOptions, L"Text color", {284, 254, 104, 24}},
    {"Shape1", Swatch, kMiniModeOptions, L"", {396, 254, 24, 24}},
    {"Button12", Button, kMiniModeOptions, L"Back color", {284, 286, 104, 24}},
    {"Shape2", Swatch, kMiniModeOptions, L"", {396, 286, 24, 24}},
    {"Button10", Button, kMiniModeOptions, L"Ok", {284, 389, 64, 25}},
    {"Button17", Button, kMiniModeOptions, L"Mégse", {356, 389, 64, 25}},
};

}  // namespace

// Action::Previous, number 1, gives "HotKey1".
std::string_view EntryName(Action action) { return kEntryNames[std::size_t(NumberOf(action) - 1)]; }

std::vector<ControlPlan> Controls() {
  std::vector<ControlPlan> controls(std::begin(kFaceTop), std::end(kFaceTop));
  // The grid in reading order, so that Tab walks it row by row.
  std::vector<const ActionRow*> rows;
  for (const ActionRow& row : ActionTable()) rows.push_back(&row);
  // Sorts by row, then by column: the entries at y 24 come out as Play/Pause (x 32), then Previous
  // (112), then << Skip (192).
  std::ranges::sort(rows, [](const ActionRow* a, const ActionRow* b) {
    return std::pair(a->entryAt.y, a->entryAt.x) < std::pair(b->entryAt.y, b->entryAt.x);
  });
  for (const ActionRow* row : rows) {
    // Each label goes just before its entry, so the pair stays together; the label's name comes
    // from kLabelNames by the row's label number.
    controls.push_back({kLabelNames[std::size_t(row->labelNumber)], Label, kFace, row->label.english,
                        {row->labelAt.x, row->labelAt.y, 0, kLabelHeight}});
    controls.push_back({EntryName(row->action), HotKey, kFace, L"",
                        {row->entryAt.x, row->entryAt.y, kEntryWidth, kEntryHeight}});
  }
  // The face's lower controls, then the basic page, then the MiniMode page follow the grid.
  controls.insert(controls.end(), std::begin(kFaceBottom), std::end(kFaceBottom));
  controls.insert(controls.end(), std::begin(kBasicPage), std::end(kBasicPage));
  controls.insert(controls.end(), std::begin(kMiniModePage), std::end(kMiniModePage));
  return controls;
}

}  // namespace zelvar::form3_layout
