// The main window's files: the language folder, the hotkey file and the settings file at
// start-up, and the writes of the exit command and of the session's end.
#include <string>

#include "app/main_window_win.h"
#include "lang/file_problem.h"
#include "lang/file_problem_text.h"
#include "lang/fill_in.h"
#include "lang/language_loading.h"
#include "lang/language_names.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

namespace zelvar {

void MainWindow::BindSteps() {
  StartupSteps& start = logic_.startupSteps;
  start.PrepareLanguages = [this] { PrepareLanguageFiles(); };
  start.LoadHotkeysAtStart = [this] { LoadHotkeysAtStart(); };
  start.BuildLanguageList = [this] { FillLanguageBox(); };
  start.LoadSettings = [this] { LoadSettingsFile(); };
  start.ShowSettings = [this] { options_.ShowSettings(); };
  start.ApplyLanguage = [this] { ApplyLanguage(); };
  logic_.exitSteps.WriteHotkeyFile = [this] { TellFileNotSaved(hotkeyFile_.WriteAsTheyStand()); };
  logic_.exitSteps.WriteSettingsFile = [this] { TellFileNotSaved(settingsFile_.Write(options_.SettingsLines())); };
  options_.steps.LanguageCommitted = [this] {
    if (language_) language_->Confirm();
  };
  options_.steps.RestoreLanguage = [this] { RestoreLanguage(); };
}

// Until a language is applied, the messages of start-up speak English: the user's
// "English.lng", or the built-in texts when it cannot be read.
void MainWindow::PrepareLanguageFiles() {
  PreparedLanguages prepared = PrepareLanguages(languageFolder_, AnsiToWide);
  texts_ = std::move(prepared.english);
  if (tellPlaces_) ShowMessage(FillIn(texts_.Text(kFilesElsewhereMessage), {places_.folder}));
  for (const FileReport& report : prepared.problems) ShowMessage(Describe(report, texts_));
}

void MainWindow::LoadHotkeysAtStart() {
  hotkeyFile_.LoadAtStart();
  TellTakenHotkeys();
}

// The language box's own spelling of the name is kept, which the code page of the
// settings file might not hold.
void MainWindow::LoadSettingsFile() {
  std::optional<std::wstring> resolved;
  options_.LoadSettings(settingsFile_.LoadAtStart(), [this, &resolved](const std::string& stored) {
    resolved = ResolveLanguage(codePage_.ToWide(stored), languageNames_);
    return codePage_.ToBytes(*resolved);
  });
  if (!resolved) resolved = ResolveLanguage(codePage_.ToWide(logic_.CurrentSettings().Language), languageNames_);
  language_.emplace(languageNames_, *resolved);
}

// At the end of a session there is nobody to read a message.
void MainWindow::WriteFilesAtSessionEnd() {
  hotkeyFile_.WriteAsTheyStand();
  settingsFile_.Write(options_.SettingsLines());
}

void MainWindow::TellFileNotSaved(const std::optional<FileProblem>& problem) {
  if (problem) ShowMessage(FileNotSavedMessage(*problem, texts_));
}

}  // namespace zelvar
