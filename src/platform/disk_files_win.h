#pragma once
// The program's files on disk: read with the rules of whole_files.h, written through a
// temporary file beside the target.
#include "platform/disk_file_layer_win.h"
#include "platform/whole_files.h"

namespace zelvar {

class DiskFiles final : public WholeFiles {
 public:
  FileContent Read(const std::wstring& path) override;
  std::optional<FileProblem> Write(const std::wstring& path, std::string_view bytes) override;

 private:
  DiskFileLayer layer_;
};

}  // namespace zelvar
