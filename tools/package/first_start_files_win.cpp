// Writes into a folder the files a first start of Zelvar writes beside the program:
// the hotkey file, the settings file and the built-in English language file. A package
// folder that holds them starts without asking anything of its user.
//   first_start_files <folder>    (the folder must exist; its "Lng" folder is made)
// The hotkey file names keys as the keyboard layout of the system it runs on does.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/action_table.h"
#include "app/settings_file.h"
#include "app/settings_file_store.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_text.h"
#include "hotkeys/key_name_source_win.h"
#include "lang/built_in_english.h"
#include "lang/file_problem_text.h"
#include "lang/language_folder_win.h"
#include "platform/disk_files_win.h"
#include "platform/system_code_page_win.h"
#include "platform/text_lines.h"

namespace {

using namespace zelvar;

bool Told(const std::optional<FileProblem>& problem) {
  if (!problem) return false;
  std::fwprintf(stderr, L"%ls\n", FileNotSavedMessage(*problem, BuiltInTexts()).c_str());
  return true;
}

int WriteFirstStartFiles(const std::filesystem::path& folder) {
  const LayoutKeyNameSource keys;
  const HotkeyText text(keys);
  const SystemCodePage codePage;
  DiskFiles files;
  LanguageFolderOnDisk languages((folder / kLanguageFolderName).wstring());

  bool failed = Told(files.Write((folder / kHotkeyFileName).wstring(),
                                 JoinLines(LinesFromSlots(InitialHotkeySlots(), text, codePage))));
  failed |= Told(files.Write((folder / kSettingsFileName).wstring(), JoinLines(DefaultSettingsLines())));
  const std::optional<FileProblem> noFolder = languages.Make();
  failed |= Told(noFolder ? noFolder
                          : languages.Write(std::wstring(kEnglish) + std::wstring(kLanguageFileExtension),
                                            BuiltInEnglishFile()));
  return failed ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fwprintf(stderr, L"usage: first_start_files <folder>\n");
    return 2;
  }
  return WriteFirstStartFiles(std::filesystem::absolute(argv[1]));
}
