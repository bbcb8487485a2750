#pragma once
// The steps of a whole-file write on the system's files.
#include "platform/safe_write.h"

namespace zelvar {

class DiskFileLayer final : public FileLayer {
 public:
  Created CreateTemporaryBeside(const std::wstring& target) override;
  std::optional<FileError> Replace(const std::wstring& temporary, const std::wstring& target) override;
  void Remove(const std::wstring& path) override;
};

}  // namespace zelvar
