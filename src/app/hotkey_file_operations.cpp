#include "app/hotkey_file_operations.h"

#include "lang/file_problem_text.h"
#include "platform/text_lines.h"

namespace zelvar {

void HotkeyFileOperations::LoadAtStart() {
  FileContent content = files_.Read(hotkeyFile_);
  switch (content.outcome) {
    case ReadOutcome::kRead:
      lines_ = SplitLines(content.bytes);
      break;
    case ReadOutcome::kMissing:
      view_.ShowMessage(texts_.Text(kHotkeyFileMissingMessage));
      Save(false);
      break;
    case ReadOutcome::kUnreadable:
      // Never overwrite what could not be read: it may hold the user's bindings.
      view_.ShowMessage(FileNotReadMessage({hotkeyFile_, content.error}, texts_));
      leaveFileAlone_ = true;
      lines_ = LinesFromSlots(view_.EntryValues(), format_.text, format_.codePage);
      break;
  }
  Load(false);
}

void HotkeyFileOperations::Save(bool askForFile) {
  lines_ = LinesFromSlots(view_.EntryValues(), format_.text, format_.codePage);
  if (!askForFile) {
    WriteHotkeyFile();
  } else if (const auto chosen = view_.ChooseFileToSave()) {
    if (const auto problem = files_.Write(*chosen, JoinLines(lines_))) {
      view_.ShowMessage(FileNotSavedMessage(*problem, texts_));
    }
  }
  RenewBindings();
}

void HotkeyFileOperations::Load(bool askForFile) {
  if (askForFile) {
    if (const auto chosen = view_.ChooseFileToOpen()) {
      FileContent content = files_.Read(*chosen);
      if (content.outcome != ReadOutcome::kRead) {
        const FileError error =
            content.outcome == ReadOutcome::kMissing ? FileError{FileFailure::kNotFound, 0} : content.error;
        view_.ShowMessage(FileNotReadMessage({*chosen, error}, texts_));
        return;
      }
      lines_ = SplitLines(content.bytes);
    }
  }
  view_.SetEntryValues(SlotsFromLines(lines_, format_.text, format_.codePage));
  RenewBindings();
}

void HotkeyFileOperations::Clear() {
  if (!view_.Confirm(texts_.Text(kClearHotkeysQuestion))) return;
  view_.SetEntryValues(HotkeySlots{});
  Save(false);
}

std::optional<FileProblem> HotkeyFileOperations::WriteAsTheyStand() {
  if (leaveFileAlone_) return std::nullopt;
  return files_.Write(hotkeyFile_, JoinLines(lines_));
}

// Every edit saves, and typing one combination is several edits: a file that cannot be
// written would otherwise bring a message box per key pressed. The same reason is told
// once, until a write succeeds again.
void HotkeyFileOperations::WriteHotkeyFile() {
  if (leaveFileAlone_) return;
  const auto problem = files_.Write(hotkeyFile_, JoinLines(lines_));
  if (!problem) {
    toldFailures_.clear();
    return;
  }
  if (toldFailures_.insert(problem->error.failure).second) view_.ShowMessage(FileNotSavedMessage(*problem, texts_));
}

void HotkeyFileOperations::RenewBindings() { view_.ShowBindings(bindings_.Renew(view_.EntryValues())); }

}  // namespace zelvar
