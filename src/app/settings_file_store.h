#pragma once
// "Zelvar.dat" on disk: read once at start-up, with the default file written when there
// is none, and written whole at the end. A file that is there but cannot be read may
// hold the user's settings: it is told and then left alone for the session.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lang/language_texts.h"
#include "platform/whole_files.h"

namespace zelvar {

inline constexpr wchar_t kSettingsFileName[] = L"Zelvar.dat";

class SettingsFileStore {
 public:
  using ShowMessage = std::function<void(const std::wstring& text)>;

  // files and texts must outlive this; texts is the language in use at each message.
  SettingsFileStore(std::wstring path, WholeFiles& files, const LanguageTexts& texts, ShowMessage showMessage)
      : path_(std::move(path)), files_(files), texts_(texts), showMessage_(std::move(showMessage)) {}

  // The file's lines; the default lines when there is none (told, then written at once)
  // or when it cannot be read (told).
  std::vector<std::string> LoadAtStart();
  // All the lines or nothing; shows nothing and leaves the telling to the caller. Nothing
  // is written over a file that could not be read.
  std::optional<FileProblem> Write(const std::vector<std::string>& lines);

 private:
  std::wstring path_;
  WholeFiles& files_;
  const LanguageTexts& texts_;
  ShowMessage showMessage_;
  bool leaveFileAlone_ = false;
};

}  // namespace zelvar
