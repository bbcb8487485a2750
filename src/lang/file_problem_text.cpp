/*
 * Builds the three-line message for a file that could not be read or saved: the heading, the path,
 * and the reason. The heading and the reason are looked up through the language texts in use.
 */
#include "lang/file_problem_text.h"

namespace zelvar {
namespace {

// Each reason pairs its language-file key with its English text, in the same way as the headings.
constexpr LanguageText kNotFound{"Error.FileNotFound", L"There is no such file."};
constexpr LanguageText kInUse{"Error.FileInUse", L"Another program has it open and lets no one else use it."};
constexpr LanguageText kAccessDenied{"Error.FileAccessDenied", L"Windows denies access to it or to its folder."};
constexpr LanguageText kReadOnly{"Error.FileReadOnly", L"It is marked read-only."};
constexpr LanguageText kFolder{"Error.FileIsFolder", L"That name belongs to a folder."};
constexpr LanguageText kDevice{"Error.FileIsDevice", L"That name belongs to a device, not to a file."};
constexpr LanguageText kTooLarge{"Error.FileTooLarge", L"It is larger than 1 MB, too large for one of Zelvar's files."};
constexpr LanguageText kBadName{"Error.FileBadName", L"That is not a valid file name."};
constexpr LanguageText kNoFolder{"Error.FileNoFolder", L"Its folder does not exist."};
constexpr LanguageText kDiskFull{"Error.FileDiskFull", L"The disk is full."};
// Unlike the other reasons, this text is completed in Message with the system's error code and a
// full stop.
constexpr LanguageText kOther{"Error.FileSystemError", L"Windows reported error"};

// kOther, and any value the switch does not list, falls through to kOther's text.
const LanguageText& ReasonOf(FileFailure failure) {
  switch (failure) {
    case FileFailure::kNotFound: return kNotFound;
    case FileFailure::kInUse: return kInUse;
    case FileFailure::kAccessDenied: return kAccessDenied;
    case FileFailure::kReadOnly: return kReadOnly;
    case FileFailure::kFolder: return kFolder;
    case FileFailure::kDevice: return kDevice;
    case FileFailure::kTooLarge: return kTooLarge;
    case FileFailure::kBadName: return kBadName;
    case FileFailure::kNoFolder: return kNoFolder;
    case FileFailure::kDiskFull: return kDiskFull;
    case FileFailure::kOther: break;
  }
  return kOther;
}

std::wstring Message(const LanguageText& what, const FileProblem& problem, const LanguageTexts& texts) {
  std::wstring reason = texts.Text(ReasonOf(problem.error.failure));
  // Example: kOther with a systemCode of 123 gives "Windows reported error 123." with the English
  // text.
  if (problem.error.failure == FileFailure::kOther) reason += L' ' + std::to_wstring(problem.error.systemCode) + L'.';
  // The heading, path and reason are joined by single newlines, so a path without newlines keeps
  // the message at three lines.
  return texts.Text(what) + L'\n' + problem.path + L'\n' + reason;
}

}  // namespace

std::wstring FileNotSavedMessage(const FileProblem& problem, const LanguageTexts& texts) {
  return Message(kFileNotSavedMessage, problem, texts);
}

std::wstring FileNotReadMessage(const FileProblem& problem, const LanguageTexts& texts) {
  return Message(kFileNotReadMessage, problem, texts);
}

}  // namespace zelvar
