/*
 * Tests the hotkey file workflow end to end over in-memory files, a recording view and a registrar
 * that keeps its registrations in a map. Every file access and every message, question or dialog
 * goes into one shared log, which Taken drains, so each test checks the exact sequence of reads,
 * writes and words shown. The fixture wires the operations to the hotkey file path, the files, the
 * view, the bindings, the combination text with a Latin-1 code page, and the built-in English
 * texts. After each operation the tests compare entries, shown binding states, registrations and
 * file bytes.
 */
#include "app/hotkey_file_operations.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/action_table.h"
#include "app/memory_files.h"
#include "hotkeys/stand_in_key_names.h"
#include "hotkeys/stand_in_registrar.h"
#include "platform/latin1_code_page.h"

namespace zelvar {
namespace {


// Keeps the entries and the shown bindings as plain fields the tests read and set. It logs
// messages, questions and dialogs, and answers them from saveAnswer, openAnswer and confirmAnswer,
// where an empty file answer acts as Cancel.
class RecordingHotkeyView final : public HotkeyFileView {
 public:
  explicit RecordingHotkeyView(Log& log) : log_(log) {}

  // Entries start at the initial slots, so before any load the view already holds the defaults.
  HotkeySlots entries = InitialHotkeySlots();
  SlotBindings shown{};
  std::optional<std::wstring> saveAnswer;
  std::optional<std::wstring> openAnswer;
  bool confirmAnswer = false;

  HotkeySlots EntryValues() const override { return entries; }
  void SetEntryValues(const HotkeySlots& values) override { entries = values; }
  void ShowBindings(const SlotBindings& bindings) override { shown = bindings; }
  void ShowMessage(const std::wstring& text) override { log_.push_back(L"message " + text); }
  bool Confirm(const std::wstring& question) override {
    log_.push_back(L"question " + question);
    return confirmAnswer;
  }
  std::optional<std::wstring> ChooseFileToSave() override {
    log_.push_back(L"save dialog");
    return saveAnswer;
  }
  std::optional<std::wstring> ChooseFileToOpen() override {
    log_.push_back(L"open dialog");
    return openAnswer;
  }

 private:
  Log& log_;
};

const std::wstring kHotkeyFile = L"C:\\Zelvar\\HotKeys.dat";
const std::wstring kChosenFile = L"D:\\sets\\evening.dat";
// The bytes a first start writes: thirteen lines, one per slot, each ended by CR LF.
const std::string kFirstStartFile =
    "F10\r\nF8\r\nF9\r\nF11\r\nAlt+Q\r\nAlt+A\r\nCtrl+F10\r\nCtrl+F11\r\nAlt+W\r\nAlt+S\r\nAlt+E\r\nAlt+D\r\nAlt+F\r\n";
constexpr HotkeyValue kF10 = 121;
constexpr HotkeyValue kAltZ = kAltBit | 'Z';

// Gives count CR LF pairs, and an empty string for 0.
std::string EmptyLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "\r\n";
  return bytes;
}

class HotkeyFileOperationsTest : public testing::Test {
 protected:
  // What the log holds since the last call.
  Log Taken() { return std::exchange(log_, {}); }

  // True only when every slot is shown registered with the value in its entry and the registrar
  // holds exactly one registration per slot.
  bool AllRegistered() const {
    for (std::size_t i = 0; i < kHotkeySlotCount; ++i) {
      if (view_.shown[i].state != BindingState::kRegistered || view_.shown[i].value != view_.entries[i]) return false;
    }
    return registrar_.registered.size() == kHotkeySlotCount;
  }

  // Builds the exact logged text, including the "message " prefix the view adds.
  std::wstring NotSaved(const std::wstring& path, const std::wstring& reason) const {
    return L"message The file was not saved; nothing in it has changed:\n" + path + L'\n' + reason;
  }

  // The log is declared before the files and the view, which keep references to it, and members
  // are built in declaration order. The registrar therefore exists before the bindings, the key
  // names before the text, and all of them before the operations.
  Log log_;
  MemoryFiles files_{log_};
  RecordingHotkeyView view_{log_};
  StandInRegistrar registrar_;
  HotkeyBindings bindings_{registrar_};
  StandInKeyNames keys_ = StandInKeyNames::UsEnglish();
  HotkeyText text_{keys_};
  Latin1CodePage codePage_;
  BuiltInTexts english_;
  HotkeyFileOperations operations_{kHotkeyFile, files_, view_, bindings_, {text_, codePage_}, english_};
};

TEST_F(HotkeyFileOperationsTest, AFirstStartSaysSoOnceAndWritesTheDefaultFileByteForByte) {
  operations_.LoadAtStart();
  // The read comes first, then the missing file is told once, then the defaults are written.
  EXPECT_EQ(Taken(), (Log{L"read " + kHotkeyFile, L"message Can not found HotKeys.dat file!", L"write " + kHotkeyFile}));
  EXPECT_EQ(files_.files[kHotkeyFile], kFirstStartFile);
  EXPECT_EQ(view_.entries, InitialHotkeySlots());
  EXPECT_TRUE(AllRegistered());
}

TEST_F(HotkeyFileOperationsTest, ALaterStartReadsTheFileWithoutAWordOrAWrite) {
  files_.files[kHotkeyFile] = "F10\r\n\r\nCtrl+Alt+End\r\n";  // short: the rest has no combination
  operations_.LoadAtStart();
  EXPECT_EQ(Taken(), (Log{L"read " + kHotkeyFile}));
  // The empty second line gives 0 and the slots past the third are 0 too, so only two slots are
  // registered.
  EXPECT_EQ(view_.entries, (HotkeySlots{kF10, 0, kCtrlBit | kAltBit | 35}));
  EXPECT_EQ(view_.shown[1].state, BindingState::kNoCombination);
  EXPECT_EQ(view_.shown[2].state, BindingState::kRegistered);
  EXPECT_EQ(registrar_.registered.size(), 2u);
}

// After a failed read the initial combinations stay registered. Later saves and WriteAsTheyStand
// then touch no file and show nothing, so the unread file is left alone.
TEST_F(HotkeyFileOperationsTest, AFileThatCannotBeReadIsToldAndNeverWrittenWhileTheProgramRuns) {
  files_.unreadable[kHotkeyFile] = {FileFailure::kInUse, 32};
  operations_.LoadAtStart();
  EXPECT_EQ(Taken(), (Log{L"read " + kHotkeyFile, L"message The file could not be read:\n" + kHotkeyFile +
                                                     L"\nAnother program has it open and lets no one else use it."}));
  EXPECT_TRUE(AllRegistered());  // the initial combinations stand in
  view_.entries[4] = kAltZ;
  operations_.Save(false);
  EXPECT_EQ(operations_.WriteAsTheyStand(), std::nullopt);
  EXPECT_EQ(Taken(), Log{});
  EXPECT_TRUE(AllRegistered());
}

TEST_F(HotkeyFileOperationsTest, AFailedSaveIsToldOnceAndTheEditedBindingWorksAtOnce) {
  files_.files[kHotkeyFile] = kFirstStartFile;
  files_.unwritable[kHotkeyFile] = {FileFailure::kReadOnly, 0};
  operations_.LoadAtStart();
  Taken();
  // Alt alone and then Alt+Z are two states of one combination being typed. The first save fails
  // and is told, and the second is tried again but not told.
  for (const HotkeyValue typed : {HotkeyValue{kAltBit}, kAltZ}) {  // the states of one typed combination
    view_.entries[4] = typed;
    operations_.Save(false);
  }
  EXPECT_EQ(Taken(), (Log{L"write " + kHotkeyFile, NotSaved(kHotkeyFile, L"It is marked read-only."),
                          L"write " + kHotkeyFile}));
  EXPECT_EQ(files_.files[kHotkeyFile], kFirstStartFile);
  // The edit is registered even though neither save reached the file.
  EXPECT_TRUE(AllRegistered());
  // Once a write has worked, a new failure is news again.
  files_.unwritable.clear();
  operations_.Save(false);
  files_.unwritable[kHotkeyFile] = {FileFailure::kReadOnly, 0};
  operations_.Save(false);
  EXPECT_EQ(Taken().back(), NotSaved(kHotkeyFile, L"It is marked read-only."));
}

TEST_F(HotkeyFileOperationsTest, SavingToAChosenFileLeavesTheHotkeyFileForLater) {
  files_.files[kHotkeyFile] = kFirstStartFile;
  operations_.LoadAtStart();
  view_.entries.fill(0);
  view_.entries[0] = kAltZ;
  view_.saveAnswer = kChosenFile;
  // Only the chosen file is written, with the one set slot and twelve empty lines, and only that
  // slot is registered.
  operations_.Save(true);
  EXPECT_EQ(files_.files[kChosenFile], "Alt+Z\r\n" + EmptyLines(12));
  EXPECT_EQ(files_.files[kHotkeyFile], kFirstStartFile);
  EXPECT_EQ(registrar_.registered.size(), 1u);
  // Cancel writes nothing, but the rebuilt lines reach the hotkey file at exit.
  view_.entries[1] = kF10;
  view_.saveAnswer.reset();
  Taken();
  operations_.Save(true);
  // Cancelling the dialog logs only the dialog, and no write happens.
  EXPECT_EQ(Taken(), Log{L"save dialog"});
  EXPECT_EQ(operations_.WriteAsTheyStand(), std::nullopt);
  // WriteAsTheyStand has written the rebuilt lines, both edits included, to the hotkey file.
  EXPECT_EQ(files_.files[kHotkeyFile], "Alt+Z\r\nF10\r\n" + EmptyLines(11));
}

TEST_F(HotkeyFileOperationsTest, AFailedSaveToAChosenFileIsToldEveryTime) {
  operations_.LoadAtStart();
  files_.unwritable[kChosenFile] = {FileFailure::kOther, 1234};
  view_.saveAnswer = kChosenFile;
  Taken();
  operations_.Save(true);
  operations_.Save(true);
  // Unlike failures on the hotkey file, a failure on a chosen file is told on every save.
  const std::wstring told = NotSaved(kChosenFile, L"Windows reported error 1234.");
  EXPECT_EQ(Taken(), (Log{L"save dialog", L"write " + kChosenFile, told, L"save dialog", L"write " + kChosenFile, told}));
}

TEST_F(HotkeyFileOperationsTest, LoadingAChosenFileSetsTheEntriesAndKeepsItsExtraLinesUntilTheNextSave) {
  files_.files[kHotkeyFile] = kFirstStartFile;
  operations_.LoadAtStart();
  // "Hyper+Q" gives slot 1 no combination, and a fourteenth line follows the thirteen slot lines.
  files_.files[kChosenFile] = "Alt+Z\r\nHyper+Q\r\n" + EmptyLines(11) + "a note\r\n";
  view_.openAnswer = kChosenFile;
  operations_.Load(true);
  EXPECT_EQ(view_.entries, (HotkeySlots{kAltZ}));
  EXPECT_EQ(registrar_.registered, (std::map<std::uint16_t, HotkeyValue>{{view_.shown[0].id, kAltZ}}));
  // Loading does not write the hotkey file.
  EXPECT_EQ(files_.files[kHotkeyFile], kFirstStartFile);
  EXPECT_EQ(operations_.WriteAsTheyStand(), std::nullopt);
  // WriteAsTheyStand copies the chosen file's bytes, extra line included.
  EXPECT_EQ(files_.files[kHotkeyFile], files_.files[kChosenFile]);
  operations_.Save(false);
  // A save rebuilds the thirteen lines from the entries, which drops the extra line.
  EXPECT_EQ(files_.files[kHotkeyFile], "Alt+Z\r\n" + EmptyLines(12));
}

TEST_F(HotkeyFileOperationsTest, LoadCancelledResetsTheEntriesAndAnUnreadableChoiceChangesNothing) {
  files_.files[kHotkeyFile] = kFirstStartFile;
  operations_.LoadAtStart();
  view_.entries[0] = kAltZ;
  // With no file chosen the unsaved edit is thrown away: the entries match the loaded values again
  // and all stay registered.
  operations_.Load(true);  // Cancel
  EXPECT_EQ(view_.entries, InitialHotkeySlots());
  EXPECT_TRUE(AllRegistered());

  view_.entries[0] = kAltZ;
  view_.openAnswer = kChosenFile;
  Taken();
  operations_.Load(true);
  EXPECT_EQ(Taken(), (Log{L"open dialog", L"read " + kChosenFile,
                          L"message The file could not be read:\n" + kChosenFile + L"\nThere is no such file."}));
  // A chosen file that cannot be read is told, and the edited entry is kept.
  EXPECT_EQ(view_.entries[0], kAltZ);
}

TEST_F(HotkeyFileOperationsTest, ClearAsksFirstAndOnOkEmptiesEveryBindingAndTheFile) {
  files_.files[kHotkeyFile] = kFirstStartFile;
  operations_.LoadAtStart();
  Taken();
  operations_.Clear();
  // A declined question changes nothing, so everything stays registered.
  EXPECT_EQ(Taken(), Log{L"question Are you sure to clear the hotkeys?"});
  EXPECT_TRUE(AllRegistered());

  view_.confirmAnswer = true;
  operations_.Clear();
  // Accepting writes thirteen empty lines and drops every registration.
  EXPECT_EQ(files_.files[kHotkeyFile], EmptyLines(13));
  EXPECT_TRUE(registrar_.registered.empty());
  // An entry set after a clear works at once.
  view_.entries[0] = kAltZ;
  operations_.Save(false);
  EXPECT_EQ(view_.shown[0].state, BindingState::kRegistered);
}

TEST_F(HotkeyFileOperationsTest, ACombinationAnotherProgramHoldsIsShownAsTaken) {
  // The registrar refuses F10 as held by another program.
  registrar_.heldElsewhere = {kF10};
  operations_.LoadAtStart();
  EXPECT_EQ(view_.shown[0].state, BindingState::kTaken);
  // TakenSlots counts slots from one, so slot index 0 comes back as 1.
  EXPECT_EQ(bindings_.TakenSlots(), std::vector<std::size_t>{1});
}

}  // namespace
}  // namespace zelvar
