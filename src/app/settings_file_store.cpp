/*
 * Reads the settings file's lines once at start and writes them back whole. When a file exists but
 * cannot be read, a flag is set that makes every later Write touch nothing and report no problem.
 */
#include "app/settings_file_store.h"

#include "app/settings_file.h"
#include "lang/file_problem_text.h"
#include "platform/text_lines.h"

namespace zelvar {

std::vector<std::string> SettingsFileStore::LoadAtStart() {
  const FileContent content = files_.Read(path_);
  switch (content.outcome) {
    case ReadOutcome::kRead:
      return SplitLines(content.bytes);
    // A missing file is told first, then the defaults are written at once; a failed write is told
    // too, but the defaults are returned either way.
    case ReadOutcome::kMissing: {
      showMessage_(texts_.Text(kSettingsFileMissingMessage));
      std::vector<std::string> lines = DefaultSettingsLines();
      if (const auto problem = Write(lines)) showMessage_(FileNotSavedMessage(*problem, texts_));
      return lines;
    }
    case ReadOutcome::kUnreadable:
      break;
  }
  showMessage_(FileNotReadMessage({path_, content.error}, texts_));
  // This keeps the unread file as it is for the rest of the session.
  leaveFileAlone_ = true;
  return DefaultSettingsLines();
}

std::optional<FileProblem> SettingsFileStore::Write(const std::vector<std::string>& lines) {
  if (leaveFileAlone_) return std::nullopt;
  return files_.Write(path_, JoinLines(lines));
}

}  // namespace zelvar
