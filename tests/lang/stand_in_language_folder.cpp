#include "stand_in_language_folder.h"

namespace zelvar::test_support {
namespace {

std::wstring PathOf(std::wstring_view fileName) { return L"C:\\Zelvar\\Lng\\" + std::wstring(fileName); }

}  // namespace

std::wstring Latin1(std::string_view bytes) {
  std::wstring text;
  for (char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return text;
}

std::optional<FileError> StandInLanguageFolder::Make() {
  if (exists) return std::nullopt;
  if (makeFails) return FileError{L"C:\\Zelvar\\Lng", L"Access is denied."};
  exists = true;
  return std::nullopt;
}

std::vector<std::wstring> StandInLanguageFolder::LanguageFileNames() const {
  std::vector<std::wstring> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

FileRead StandInLanguageFolder::Read(std::wstring_view fileName) const {
  const std::wstring name(fileName);
  if (unreadable.contains(name)) {
    return {FileRead::Outcome::Unreadable, {}, {PathOf(name), L"The process cannot access the file."}};
  }
  const auto found = files.find(name);
  if (!exists || found == files.end()) {
    return {FileRead::Outcome::Missing, {}, {PathOf(name), L"The system cannot find the file specified."}};
  }
  return {FileRead::Outcome::Read, found->second, {}};
}

std::optional<FileError> StandInLanguageFolder::Write(std::wstring_view fileName, std::string_view bytes) {
  const std::wstring name(fileName);
  writes.push_back(name);
  if (!exists || writeFails) return FileError{PathOf(name), L"Access is denied."};
  files[name] = bytes;
  return std::nullopt;
}

}  // namespace zelvar::test_support
