#pragma once
// The program's whole files in memory, for tests: a path may be made unreadable or
// unwritable with a reason, and every read and write is logged.
#include <map>
#include <string>
#include <vector>

#include "platform/whole_files.h"

namespace zelvar {

using Log = std::vector<std::wstring>;

// Files in memory; a path may be made unreadable or unwritable with a reason.
class MemoryFiles final : public WholeFiles {
 public:
  explicit MemoryFiles(Log& log) : log_(log) {}

  std::map<std::wstring, std::string> files;
  std::map<std::wstring, FileError> unreadable;
  std::map<std::wstring, FileError> unwritable;

  FileContent Read(const std::wstring& path) override {
    log_.push_back(L"read " + path);
    if (const auto error = unreadable.find(path); error != unreadable.end()) {
      return {ReadOutcome::kUnreadable, {}, error->second};
    }
    const auto file = files.find(path);
    if (file == files.end()) return {ReadOutcome::kMissing, {}, {}};
    return {ReadOutcome::kRead, file->second, {}};
  }

  std::optional<FileProblem> Write(const std::wstring& path, std::string_view bytes) override {
    log_.push_back(L"write " + path);
    if (const auto error = unwritable.find(path); error != unwritable.end()) return FileProblem{path, error->second};
    files[path] = bytes;
    return std::nullopt;
  }

 private:
  Log& log_;
};

}  // namespace zelvar
