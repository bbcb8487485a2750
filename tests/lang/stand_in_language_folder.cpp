/*
 * Implements the in-memory language folder for the tests. A test steers what Make, Read and Write
 * report by setting the public fields exists, makeFails, writeFails, files and unreadable
 * beforehand, and afterwards reads writes to see which names Write was asked for.
 */
#include "stand_in_language_folder.h"

namespace zelvar::test_support {
namespace {

constexpr FileError kAccessDenied{FileFailure::kAccessDenied, 5};

}  // namespace

std::wstring StandInLanguageFolder::PathOf(std::wstring_view fileName) const {
  return L"C:\\Zelvar\\Lng\\" + std::wstring(fileName);
}

// Widens each byte to the wchar_t of the same value, so 0xE9 becomes U+00E9. Going through
// unsigned char keeps bytes above 0x7F from turning into negative values.
std::wstring Latin1(std::string_view bytes) {
  std::wstring text;
  for (char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return text;
}

std::optional<FileProblem> StandInLanguageFolder::Make() {
  if (exists) return std::nullopt;
  if (makeFails) return FileProblem{L"C:\\Zelvar\\Lng", kAccessDenied};
  exists = true;
  return std::nullopt;
}

std::vector<std::wstring> StandInLanguageFolder::LanguageFileNames() const {
  std::vector<std::wstring> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

FileContent StandInLanguageFolder::Read(std::wstring_view fileName) const {
  const std::wstring name(fileName);
  // The unreadable set is checked before exists and files, so a listed name fails as in use even
  // in a folder that is missing.
  if (unreadable.contains(name)) return {ReadOutcome::kUnreadable, {}, {FileFailure::kInUse, 32}};
  const auto found = files.find(name);
  if (!exists || found == files.end()) return {ReadOutcome::kMissing, {}, {FileFailure::kNotFound, 2}};
  return {ReadOutcome::kRead, found->second, {}};
}

std::optional<FileProblem> StandInLanguageFolder::Write(std::wstring_view fileName, std::string_view bytes) {
  const std::wstring name(fileName);
  writes.push_back(name);
  // The name is recorded before the failure check, so a test sees the attempt even when the write
  // fails.
  if (!exists || writeFails) return FileProblem{PathOf(name), kAccessDenied};
  files[name] = bytes;
  return std::nullopt;
}

}  // namespace zelvar::test_support
