#pragma once
// The hotkey bindings kept in step in three places: the main window's thirteen entries
// (the truth once start-up is done), the hotkey lines in memory that the hotkey file is
// read into and written from, and the system's registrations. Saving and loading, with
// and without a dialog, clearing, and the start-up read with its first-start file.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hotkeys/hotkey_bindings.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_text.h"
#include "lang/language_texts.h"
#include "platform/code_page.h"
#include "platform/whole_files.h"

namespace zelvar {

// What the operations need of the main window.
class HotkeyFileView {
 public:
  virtual ~HotkeyFileView() = default;
  virtual HotkeySlots EntryValues() const = 0;
  // Not a user's edit: it must not come back as one (no save follows).
  virtual void SetEntryValues(const HotkeySlots& values) = 0;
  // After every renewal: which entries work, and why the others do not.
  virtual void ShowBindings(const SlotBindings& bindings) = 0;
  // A plain message box with OK; returns when it is closed.
  virtual void ShowMessage(const std::wstring& text) = 0;
  // An information box with OK and Cancel; true for OK.
  virtual bool Confirm(const std::wstring& question) = 0;
  // The save and open dialogs of hotkey files: the chosen path, or nothing on Cancel.
  virtual std::optional<std::wstring> ChooseFileToSave() = 0;
  virtual std::optional<std::wstring> ChooseFileToOpen() = 0;
};

// How the hotkey lines become values and back: the layout's key names and the files'
// code page.
struct HotkeyLineFormat {
  const HotkeyText& text;
  const CodePage& codePage;
};

class HotkeyFileOperations {
 public:
  // Everything given must outlive this; texts is the language in use at each message.
  HotkeyFileOperations(std::wstring hotkeyFile, WholeFiles& files, HotkeyFileView& view, HotkeyBindings& bindings,
                       HotkeyLineFormat format, const LanguageTexts& texts)
      : hotkeyFile_(std::move(hotkeyFile)),
        files_(files),
        view_(view),
        bindings_(bindings),
        format_(format),
        texts_(texts) {}

  // Reads the hotkey file into the entries and registers them. A missing file is told
  // and written anew from the entries; one that is there but cannot be read is told and
  // is not written again while the program runs.
  void LoadAtStart();
  // Rebuilds the lines from the entries, writes them (to a chosen file, or to the hotkey
  // file), and renews the registrations. A failed write of the hotkey file is told once,
  // not at every edit; the bindings are renewed all the same.
  void Save(bool askForFile);
  // Optionally reads a chosen file into the lines, then sets the entries from the lines
  // and renews the registrations. A chosen file that cannot be read is told and changes
  // nothing.
  void Load(bool askForFile);
  // After OK to the question: no combination in any entry, saved.
  void Clear();
  // The exit's write of the lines as they stand, without a rebuild; shows nothing (the
  // program is ending, perhaps with Windows) and leaves the telling to the caller.
  std::optional<FileProblem> WriteAsTheyStand();

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void WriteHotkeyFile();
  void RenewBindings();

  std::wstring hotkeyFile_;
  WholeFiles& files_;
  HotkeyFileView& view_;
  HotkeyBindings& bindings_;
  HotkeyLineFormat format_;
  const LanguageTexts& texts_;

  std::vector<std::string> lines_;
  bool leaveFileAlone_ = false;  // it was there but could not be read
  std::set<FileFailure> toldFailures_;
};

}  // namespace zelvar
