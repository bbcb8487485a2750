#pragma once
// A language folder in memory, with the failures a real one can have.
#include <map>
#include <set>
#include <string>

#include "lang/language_folder.h"

namespace zelvar::test_support {

// Bytes as Latin-1, the code page the suites decode language files with.
std::wstring Latin1(std::string_view bytes);

class StandInLanguageFolder final : public LanguageFolder {
 public:
  bool exists = true;
  bool makeFails = false;
  bool writeFails = false;
  std::map<std::wstring, std::string> files;
  std::set<std::wstring> unreadable;  // there, but reading them fails
  std::vector<std::wstring> writes;   // the names written, in order

  std::wstring PathOf(std::wstring_view fileName) const override;
  std::optional<FileProblem> Make() override;
  std::vector<std::wstring> LanguageFileNames() const override;
  FileContent Read(std::wstring_view fileName) const override;
  std::optional<FileProblem> Write(std::wstring_view fileName, std::string_view bytes) override;
};

}  // namespace zelvar::test_support
