// The main window as the hotkey file operations' view: the grid's entries, the marks on
// entries whose hotkey does not work, the question and the file dialogs.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "app/main_window_layout_win.h"
#include "app/main_window_win.h"
#include "hotkeys/hotkey_entry.h"
#include "hotkeys/hotkey_file_dialogs_win.h"
#include "lang/fill_in.h"
#include "lang/language_keys.h"
#include "platform/application.h"
#include "widgets/label_win.h"

namespace zelvar {
namespace {

using main_window_layout::ActionCaption;
using main_window_layout::HotkeyEntry;

// Slots count from zero and actions from one, so slot 0 is action 1; ShowBindings and BindingNote
// go back by subtracting one.
constexpr Action ActionOfSlot(std::size_t slot) { return static_cast<Action>(slot + 1); }

std::wstring WindowText(HWND window) {
  // The length leaves out the terminator, so one more character is made room for; the resize then
  // cuts to the count actually copied, dropping the terminator and any room left by a text that
  // shrank in between.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void MainWindow::SetUpBindingTips() {
  // If the tip window cannot be made, the entries simply go without tips, and ShowBindings skips
  // them.
  bindingTips_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                       0, Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!bindingTips_) return;
  for (const ActionRow& row : ActionTable()) {
    for (const HWND tool : {Controls().Handle(HotkeyEntry(row.action)), Controls().Handle(ActionCaption(row.action))}) {
      TOOLINFOW info{sizeof info};
      // TTF_IDISHWND makes uId the control's own window, and TTF_SUBCLASS lets the tip window
      // watch that control's mouse messages itself; the text starts empty, so no tip shows until
      // ShowBindings gives a reason.
      info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      info.hwnd = Handle();
      info.uId = reinterpret_cast<UINT_PTR>(tool);
      info.lpszText = const_cast<wchar_t*>(L"");
      ::SendMessageW(bindingTips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
  }
}

HotkeySlots MainWindow::EntryValues() const {
  HotkeySlots values{};
  for (std::size_t slot = 0; slot < values.size(); ++slot) {
    const HWND entry = Controls().Handle(HotkeyEntry(ActionOfSlot(slot)));
    // The hotkey control returns its combination in the low word; FromEntryHotkey turns that into
    // the slot's value.
    values[slot] = FromEntryHotkey(static_cast<std::uint16_t>(::SendMessageW(entry, HKM_GETHOTKEY, 0, 0)));
  }
  return values;
}

void MainWindow::SetEntryValues(const HotkeySlots& values) {
  for (std::size_t slot = 0; slot < values.size(); ++slot) {
    const HWND entry = Controls().Handle(HotkeyEntry(ActionOfSlot(slot)));
    ::SendMessageW(entry, HKM_SETHOTKEY, ToEntryHotkey(values[slot]), 0);
  }
  Refit();
}

// An entry whose hotkey does not work shows its caption in red and says why in a tip
// over the entry and its caption.
void MainWindow::ShowBindings(const SlotBindings& bindings) {
  for (std::size_t slot = 0; slot < bindings.size(); ++slot) {
    const SlotBinding& binding = bindings[slot];
    const Action action = ActionOfSlot(slot);
    // Each renewal hands every slot's id to the logic, so the logic's ids always follow the latest
    // registrations.
    logic_.SetRegistrationId(action, binding.id);
    std::wstring& note = bindingNotes_[slot];
    note.clear();
    if (binding.state == BindingState::kTaken) note = texts_.Text(kHotkeyTakenNote);
    // holder is the one-based slot that already has this combination; the current text of its
    // caption names it in the note.
    if (binding.state == BindingState::kHeldBySlot) {
      const HWND holder = Controls().Handle(ActionCaption(ActionOfSlot(binding.holder - 1)));
      note = FillIn(texts_.Text(kHotkeyBoundTwiceNote), {WindowText(holder)});
    }
    Controls().Widget<Label>(ActionCaption(action))
        .SetColour(note.empty() ? ::GetSysColor(COLOR_WINDOWTEXT) : LinkLabel::kRed);
    if (!bindingTips_) continue;
    for (const HWND tool : {Controls().Handle(HotkeyEntry(action)), Controls().Handle(ActionCaption(action))}) {
      TOOLINFOW info{sizeof info};
      info.hwnd = Handle();
      info.uId = reinterpret_cast<UINT_PTR>(tool);
      // The tip reads the note kept in bindingNotes_, which outlives this call; an empty note
      // leaves the tip hidden.
      info.lpszText = note.data();
      ::SendMessageW(bindingTips_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
  }
  // The panel names the combinations too.
  ShowPanelCaptions();
}

// Returns a copy; action 1 reads the note of slot 0.
std::wstring MainWindow::BindingNote(Action action) const { return bindingNotes_[NumberOf(action) - 1]; }

// Once at start-up: a hotkey another program holds would otherwise fail in silence.
void MainWindow::TellTakenHotkeys() {
  std::wstring taken;
  // TakenSlots gives one-based slot numbers, hence the minus one; for example, slots 2 and 5 taken
  // give their two combinations joined by a comma.
  for (const std::size_t slot : bindings_.TakenSlots()) {
    if (!taken.empty()) taken += L", ";
    taken += hotkeyText_.FormatHotkey(bindings_.Slots()[slot - 1].value);
  }
  if (taken.empty()) return;
  constexpr std::uint8_t kSeconds = 10;
  trayIcon_.ShowBalloon(Application::Instance().Title(), FillIn(texts_.Text(kHotkeysTakenMessage), {taken}),
                        biWarning, kSeconds);
}

bool MainWindow::Confirm(const std::wstring& question) {
  // The box is owned by the main window only while that window shows; otherwise it stands on its
  // own.
  return ::MessageBoxW(Visible() ? Handle() : nullptr, question.c_str(), Application::Instance().Title().c_str(),
                       MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

std::optional<std::wstring> MainWindow::ChooseFileToSave() {
  return ChooseHotkeyFileToSave(Handle(), texts_.Text(TextOf(LanguageTarget::SaveDialogTitle)));
}

std::optional<std::wstring> MainWindow::ChooseFileToOpen() {
  return ChooseHotkeyFileToOpen(Handle(), texts_.Text(TextOf(LanguageTarget::LoadDialogTitle)));
}

}  // namespace zelvar
