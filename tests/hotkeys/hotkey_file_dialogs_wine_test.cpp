// The hotkey file dialogs, answered as a user would from a second thread while the
// dialog runs on this one.
#include "hotkeys/hotkey_file_dialogs_win.h"

#include <windows.h>

#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "support/message_pump_win.h"
#include "support/test_folders_win.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

// Both dialogs are opened with this title, and the helpers below find their windows only by it.
const std::wstring kTitle = L"Save HotKeys for the test";

// The window of a dialog or message box of this process with that title, or null.
HWND DialogTitled(const std::wstring& title, bool messageBox) {
  HWND found = nullptr;
  // Polls until a match appears. Among visible dialogs of this title, the loop keeps the last one
  // of the wanted kind, and it tells a message box apart by its Yes button.
  test_support::WaitUntil([&] {
    for (HWND window = ::FindWindowExW(nullptr, nullptr, L"#32770", title.c_str()); window != nullptr;
         window = ::FindWindowExW(nullptr, window, L"#32770", title.c_str())) {
      const bool isMessageBox = ::GetDlgItem(window, IDYES) != nullptr;
      if (::IsWindowVisible(window) && isMessageBox == messageBox) found = window;
    }
    return found != nullptr;
  });
  return found;
}

// The click is posted rather than sent, so the answering thread does not block on the dialog's
// thread while the click is handled.
void Press(HWND dialog, int button) {
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

enum class Question { kNone, kReplace, kKeep };

// Types the name into the dialog and presses OK; answers the question whether to replace
// the file, and after a No cancels the dialog.
void ChooseName(const std::wstring& name, Question question = Question::kNone) {
  HWND dialog = DialogTitled(kTitle, false);
  ASSERT_NE(dialog, nullptr);
  // The name box is the combo box of the newer dialog layout, or the plain edit field when there
  // is no combo box.
  HWND nameBox = ::GetDlgItem(dialog, cmb13);
  if (nameBox == nullptr) nameBox = ::GetDlgItem(dialog, edt1);
  ASSERT_NE(nameBox, nullptr);
  ::SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  Press(dialog, IDOK);
  if (question == Question::kNone) return;
  HWND box = DialogTitled(kTitle, true);
  ASSERT_NE(box, nullptr);
  Press(box, question == Question::kReplace ? IDYES : IDNO);
  // The dialog stays open after No. Waiting until the box is gone lets the cancel act on the
  // dialog once it is usable again.
  if (question == Question::kKeep) {
    test_support::WaitUntil([box] { return !::IsWindow(box); });
    Press(dialog, IDCANCEL);
  }
}

// The dialog runs on the calling thread because it blocks until closed. The user's actions run on
// a second thread, which is joined after the dialog returns.
std::optional<std::wstring> WhileAnswering(const std::function<std::optional<std::wstring>()>& dialog,
                                           const std::function<void()>& user) {
  std::thread answering(user);
  const auto chosen = dialog();
  answering.join();
  return chosen;
}

class HotkeyFileDialogsTest : public testing::Test {
 protected:
  std::optional<std::wstring> Save(const std::function<void()>& user) {
    return WhileAnswering([] { return ChooseHotkeyFileToSave(nullptr, kTitle); }, user);
  }
  std::optional<std::wstring> Open(const std::function<void()>& user) {
    return WhileAnswering([] { return ChooseHotkeyFileToOpen(nullptr, kTitle); }, user);
  }

  // Each test gets a fresh folder, so a file left by one test cannot raise the replace question in
  // another.
  const fs::path folder_ = test_support::FreshTemporaryFolder(L"zelvar-hotkey-dialogs");
};

// The first save shows ".dat" appended to a bare name. Writing that file makes the later saves ask
// whether to replace it, which gives nullopt after No and the path after Yes.
TEST_F(HotkeyFileDialogsTest, SaveAddsTheExtensionAndAsksBeforeReplacing) {
  const fs::path evening = folder_ / L"evening.dat";
  EXPECT_EQ(Save([&] { ChooseName((folder_ / L"evening").wstring()); }), evening.wstring());

  std::ofstream(evening) << "F10\r\n";
  EXPECT_EQ(Save([&] { ChooseName(evening.wstring(), Question::kKeep); }), std::nullopt);
  EXPECT_EQ(Save([&] { ChooseName(evening.wstring(), Question::kReplace); }), evening.wstring());
}

TEST_F(HotkeyFileDialogsTest, OpenGivesTheChosenFileAndNothingOnCancel) {
  const fs::path morning = folder_ / L"morning.dat";
  std::ofstream(morning) << "F8\r\n";
  EXPECT_EQ(Open([&] { ChooseName(morning.wstring()); }), morning.wstring());
  EXPECT_EQ(Open([] {
              HWND dialog = DialogTitled(kTitle, false);
              ASSERT_NE(dialog, nullptr);
              Press(dialog, IDCANCEL);
            }),
            std::nullopt);
}

}  // namespace
}  // namespace zelvar
