/*
 * Builds the main window's controls as one flat list of ControlPlan entries. Each entry gives a
 * control's id, kind, parent window (face or one of the two option pages), English default caption
 * and rectangle in 96-DPI pixels. The list runs in this order: the top of the face, then a caption
 * label and a hotkey entry for each action in reading order, then the bottom of the face, then the
 * basic page and the MiniMode page. Creation follows this order, which is why the grid is sorted.
 */
#include "app/main_window_layout_win.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvar::main_window_layout {
namespace {

using enum ControlKind;

// Hotkey entries share one size; labels fit their text.
constexpr int kEntryWidth = 73;
constexpr int kEntryHeight = 21;
constexpr int kLabelHeight = 15;

using enum Control;

// The "Position" group and its radio buttons, laid out like the panel's places on the
// screen; their places are given within the group.
constexpr DesignRect kPositionGroup{12, 238, 264, 176};
// InPositionGroup offsets a radio from the group's corner. For example, (240, 152) gives {12+240,
// 238+152, 16, 16} = {252, 390, 16, 16}, and Center's (128, 80) gives {140, 318, 16, 16}.
constexpr int kRadioSize = 16;
constexpr DesignRect InPositionGroup(int x, int y) {
  return {kPositionGroup.x + x, kPositionGroup.y + y, kRadioSize, kRadioSize};
}

// Placed first in the list, ahead of the hotkey grid.
constexpr ControlPlan kFaceTop[] = {
    {TitlePicture, Picture, kFace, L"", {392, 16, 33, 33}},
    {ProgramNameLabel, TitleLabel, kFace, L"Zelvar", {432, 24, 0, 23}},
};

// Placed after the hotkey grid, so these follow it in the list.
constexpr ControlPlan kFaceBottom[] = {
    {PlayerRunningCheck, CheckItem, kFace, L"WinAmp started", {32, 320, 160, 17}},
    {SaveHotkeysButton, Button, kFace, L"Save HotKey", {488, 304, 88, 25}},
    {LoadHotkeysButton, Button, kFace, L"Load HotKey", {488, 344, 88, 25}},
    {ExitButton, Button, kFace, L"Close", {32, 392, 88, 25}},
    {ShowHideButton, Button, kFace, L"Use", {488, 392, 88, 25}},
};

// The captions here are only defaults; ApplyLanguage overwrites every one that kControlCaptions
// names. The drop-down's height of 200 covers its open list as well as the closed box.
constexpr ControlPlan kBasicPage[] = {
    {StartWithWindowsCheck, CheckItem, kBasicOptions, L"Start when Windows start", {12, 36, 260, 20}},
    {StartPlayerAtStartCheck, CheckItem, kBasicOptions, L"Start WinAmp when start", {12, 60, 260, 20}},
    {ClosePlayerAtExitCheck, CheckItem, kBasicOptions, L"Close WinAmp when close", {12, 84, 260, 20}},
    {FadeOutCheck, CheckItem, kBasicOptions, L"Stop with FadeOut", {12, 108, 260, 20}},
    {StartCloseCheck, CheckItem, kBasicOptions, L"Use Start/Close WinAmp", {12, 132, 260, 20}},
    {BalloonsCheck, CheckItem, kBasicOptions, L"Show BalloonHints!", {12, 156, 260, 20}},
    {BalloonTimeLabel, Label, kBasicOptions, L"Megjelenési idő:", {12, 188, 0, kLabelHeight}},
    {BalloonTimeSpinner, NumberEdit, kBasicOptions, L"10", {12, 206, 64, 22}},
    {LanguageGroup, GroupBox, kBasicOptions, L"Language", {12, 240, 408, 84}},
    {LanguageBox, DropDownList, kBasicOptions, L"", {24, 262, 200, 200}},
    {LanguageAuthorLabel, Label, kBasicOptions, L"", {24, 294, 0, kLabelHeight}},
    {LanguagePicture, Picture, kBasicOptions, L"", {297, 262, 113, 49}},
    {BasicOkButton, Button, kBasicOptions, L"Ok", {284, 389, 64, 25}},
    {BasicCancelButton, Button, kBasicOptions, L"Mégse", {356, 389, 64, 25}},
};

// The radios have no text and are listed by their place in the group, top row first, not in the
// enum's order.
constexpr ControlPlan kMiniModePage[] = {
    {UsedGroup, GroupBox, kMiniModeOptions, L"Used", {12, 32, 148, 176}},
    {UsedList, ListBox, kMiniModeOptions, L"", {22, 52, 128, 146}},
    {AddButton, Button, kMiniModeOptions, L"Add", {168, 40, 96, 24}},
    {AddAllButton, Button, kMiniModeOptions, L"Add all", {168, 68, 96, 24}},
    {DeleteButton, Button, kMiniModeOptions, L"Delete", {168, 98, 96, 24}},
    {DeleteAllButton, Button, kMiniModeOptions, L"Delete all", {168, 126, 96, 24}},
    {UpButton, Button, kMiniModeOptions, L"Up", {168, 156, 96, 24}},
    {DownButton, Button, kMiniModeOptions, L"Down", {168, 184, 96, 24}},
    {NotUsedGroup, GroupBox, kMiniModeOptions, L"Not used", {272, 32, 148, 176}},
    {NotUsedList, ListBox, kMiniModeOptions, L"", {282, 52, 128, 146}},
    {ShowMiniModeAtStartCheck, CheckItem, kMiniModeOptions, L"Show MiniMode when start", {12, 214, 260, 20}},
    {PositionGroup, GroupBox, kMiniModeOptions, L"Position", kPositionGroup},
    {LeftTopRadio, RadioButton, kMiniModeOptions, L"", InPositionGroup(8, 16)},
    {RightTopRadio, RadioButton, kMiniModeOptions, L"", InPositionGroup(240, 16)},
    {CenterRadio, RadioButton, kMiniModeOptions, L"", InPositionGroup(128, 80)},
    {LeftBottomRadio, RadioButton, kMiniModeOptions, L"", InPositionGroup(8, 152)},
    {RightBottomRadio, RadioButton, kMiniModeOptions, L"", InPositionGroup(240, 152)},
    {TextColourButton, Button, kMiniModeOptions, L"Text color", {284, 254, 104, 24}},
    {TextColourSwatch, Swatch, kMiniModeOptions, L"", {396, 254, 24, 24}},
    {BackColourButton, Button, kMiniModeOptions, L"Back color", {284, 286, 104, 24}},
    {BackColourSwatch, Swatch, kMiniModeOptions, L"", {396, 286, 24, 24}},
    {MiniModeOkButton, Button, kMiniModeOptions, L"Ok", {284, 389, 64, 25}},
    {MiniModeCancelButton, Button, kMiniModeOptions, L"Mégse", {356, 389, 64, 25}},
};

}  // namespace

// Builds a new vector on each call, concatenating the tables around the grid in the order the
// overview gives.
std::vector<ControlPlan> Controls() {
  std::vector<ControlPlan> controls(std::begin(kFaceTop), std::end(kFaceTop));
  // The grid in reading order, so that Tab walks it row by row.
  std::vector<const ActionRow*> rows;
  for (const ActionRow& row : ActionTable()) rows.push_back(&row);
  // Sorted by y first, then x. An entry at (300, 40) therefore comes before one at (100, 72), and
  // entries on the same row go left to right.
  std::ranges::sort(rows, [](const ActionRow* a, const ActionRow* b) {
    return std::pair(a->entryAt.y, a->entryAt.x) < std::pair(b->entryAt.y, b->entryAt.x);
  });
  for (const ActionRow* row : rows) {
    // The caption is the row's English label, with width 0 like the other labels.
    controls.push_back({ActionCaption(row->action), ControlKind::Label, kFace, row->label.english,
                        {row->labelAt.x, row->labelAt.y, 0, kLabelHeight}});
    controls.push_back({HotkeyEntry(row->action), ControlKind::Hotkey, kFace, L"",
                        {row->entryAt.x, row->entryAt.y, kEntryWidth, kEntryHeight}});
  }
  // The pages follow the face, the basic page before the MiniMode page.
  controls.insert(controls.end(), std::begin(kFaceBottom), std::end(kFaceBottom));
  controls.insert(controls.end(), std::begin(kBasicPage), std::end(kBasicPage));
  controls.insert(controls.end(), std::begin(kMiniModePage), std::end(kMiniModePage));
  return controls;
}

}  // namespace zelvar::main_window_layout
